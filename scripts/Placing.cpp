// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripts/Placing.h"

#include <QCryptographicHash>
#include <algorithm>

// Writes the script lines that today's forms share and the policy comment that goes with them.
// addWithPolicy ties the latter together: it runs a form into a HeldListing, hashes each script
// with scriptHash, and then replays the lines into the real listing with addPolicy's comment ahead
// of the first step. The detour is needed because the comment precedes the scripts whose hashes it
// names.
void addWhereTheScriptStands(Listing& code, const QString& element, const QString& thenCall) {
  code.Add(
      "  // It stands where this script does in the page's body; from the HEAD, at the body's");
  code.Add("  // start.");
  code.Add("  var place = document.currentScript;");
  code.Add("  function put() {");
  code.Add("    if (place && document.body.contains(place)) place.before(" + element + ");");
  code.Add("    else document.body.prepend(" + element + ");");
  // The call follows the insertion, so the function can measure an element that is already laid
  // out in the page.
  if (!thenCall.isEmpty()) code.Add("    " + thenCall + ";");
  code.Add("  }");
  // While the HEAD is being parsed there is no body yet. The place was read beforehand, because
  // currentScript is null by the time the event fires.
  code.Add("  if (document.body) put();");
  code.Add("  else document.addEventListener(\"DOMContentLoaded\", put);");
}

void addWhileHidden(Listing& code, const QString& stop, const QString& resume) {
  code.Add("  // Nothing runs while the page is hidden; it goes on where it stood once shown.");
  code.Add("  document.addEventListener(\"visibilitychange\", function () {");
  code.Add("    if (document.hidden) " + stop + "();");
  code.Add("    else " + resume + "();");
  code.Add("  });");
}

QString cssFontSize(const QString& size) {
  static const char* const keywords[] = {"x-small", "small",    "medium",   "large",
                                         "x-large", "xx-large", "xxx-large"};
  const bool relative = size.startsWith(u'+') || size.startsWith(u'-');
  // "+2" gives 5, x-large; "-4" gives -1, kept at 1, x-small; "4" gives large. Text that is no
  // number counts as 0 and so ends at x-small.
  const int number = (relative ? 3 : 0) + size.toInt();
  return QString::fromLatin1(keywords[std::clamp(number, 1, 7) - 1]);
}

QString scriptHash(const QStringList& scriptLines) {
  // The text runs from the line break after the opening tag to the closing tag's line.
  QString text = QStringLiteral("\n");
  // Lines a and b give "\na\nb\n". A browser hashes the exact text, so one changed space makes
  // another hash.
  for (const QString& line : scriptLines) text += line + QLatin1Char('\n');
  const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
  return "'sha256-" + QString::fromLatin1(digest.toBase64()) + "'";
}

void addPolicy(Listing& code, const QStringList& hashes) {
  const bool one = hashes.size() == 1;
  code.Add("<!-- FOR A PAGE WITH A CONTENT SECURITY POLICY OF HASHES ONLY:");
  code.Add("");
  code.Add(one ? "   The script element below runs under its hash, as browsers compute it"
               : "   Each script element below runs under its hash, as browsers compute it");
  code.Add(one ? "   (SHA-256 of the element's text with LF line ends):"
               : "   (SHA-256 of the element's text with LF line ends), in order:");
  for (const QString& hash : hashes) code.Add("     " + hash);
  code.Add("   The script-src line to add to the page's policy; the code needs nothing");
  code.Add("   more (no 'unsafe-inline', 'unsafe-eval' or 'unsafe-hashes') and runs with");
  code.Add("   object-src 'none' and Trusted Types required:");
  code.Add("     script-src " + hashes.join(u' ') +
           "; object-src 'none'; require-trusted-types-for 'script'");
  code.Add("   Code that is edited has other hashes.  -->");
  code.Add("");
}

namespace {

// Keeps a form's lines until its policy comment is written.
class HeldListing final : public Listing {
 public:
  QStringList lines;

 protected:
  // The view is copied, as the lines are read again after the form has returned.
  void addLine(QStringView line) override { lines << line.toString(); }
};

}  // namespace

void addWithPolicy(Listing& code, const std::function<void(Listing&)>& form) {
  HeldListing held;
  form(held);
  QStringList hashes, script;
  bool inScript = false;
  for (const QString& line : std::as_const(held.lines)) {
    // The hash is taken before the closing tag clears the collected lines. Whole lines are
    // compared, so an indented tag or one with attributes would not count.
    if (inScript && line == QLatin1String("</script>")) hashes << scriptHash(script);
    if (line == QLatin1String("<script>") || line == QLatin1String("</script>")) {
      inScript = line == QLatin1String("<script>");
      script.clear();
    } else if (inScript) {
      script << line;
    }
  }
  bool written = false;
  for (const QString& line : std::as_const(held.lines)) {
    // Only the first step line gets the comment; a form without one is written with no policy.
    if (!written && line.startsWith(QLatin1String("<!-- STEP "))) {
      addPolicy(code, hashes);
      written = true;
    }
    code.Add(line);
  }
}
