// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Random Page: the visitor sent on to one of the listed addresses, picked at random.

#include <algorithm>
#include <array>

#include "scripts/JavaCode.h"
#include "scripts/Placing.h"
#include "scripts/Quoting.h"
#include "scripts/Sixteen.h"

namespace {

// The ASCII characters that an address made only of them keeps as it is, both as it is sent and
// in a script's string, asked of the quoting itself once: printable characters but the blank,
// which alone would name no page, and '<', which some characters after it make unsafe.
const std::array<bool, 128>& keptAsTyped() {
  static const std::array<bool, 128> kept = [] {
    std::array<bool, 128> table{};
    QString encoded, quoted;
    for (char16_t c = 0x21; c < 0x7F; ++c) {
      const QStringView alone(&c, 1);
      table[c] =
          c != u'<' && addressAsSent(alone, encoded) == alone && jsString(alone, quoted) == alone;
    }
    return table;
  }();
  return kept;
}

// Whether any of the sixteen bytes is below 0x21 or above 0x7E, or is one of '"', '\\' and '<'.
bool leavesUsualKept(Sixteen bytes) {
  return anyLane((bytes < 0x21) | (bytes > 0x7E) | (bytes == '"') | (bytes == '\\') |
                 (bytes == '<'));
}

// The characters kept where nothing else is: printable ASCII but the blank, '"', '\\' and '<'.
bool usuallyKept(char16_t c) {
  return c > 0x20 && c < 0x7F && c != u'"' && c != u'\\' && c != u'<';
}

// Whether the line is an address that is written as it was typed. Where the quoting keeps every
// character it usually keeps, sixteen bytes are looked at a time.
bool keptAsTyped(QByteArrayView line) {
  static const bool usual = [] {
    for (char16_t c = 0; c < 0x80; ++c)
      if (usuallyKept(c) && !keptAsTyped()[c]) return false;
    return true;
  }();
  const char* in = line.data();
  const char* const end = in + line.size();
  if (usual)
    for (; end - in >= 16; in += 16)
      if (leavesUsualKept(sixteenAt(in))) break;
  const std::array<bool, 128>& kept = keptAsTyped();
  for (; in < end; ++in)
    if (static_cast<unsigned char>(*in) >= 0x80 || !kept[static_cast<unsigned char>(*in)])
      return false;
  return !line.isEmpty();
}

// 0, 1, 2, ... as decimal text, each made from the one before by adding one to its digits.
class Count {
 public:
  // The next number's text, valid until the next call.
  QByteArrayView next() {
    if (started_) {
      char* digit = end() - 1;
      while (*digit == '9') *digit-- = '0';
      if (digit < first_) first_ = digit;  // a digit more: 9 becomes 10
      *digit = *digit == ' ' ? '1' : char(*digit + 1);
    }
    started_ = true;
    return QByteArrayView(first_, end());
  }

 private:
  char* end() { return digits_ + sizeof digits_ - 1; }  // where the NUL is
  // The text stands at the end, after blanks; room for more digits than any count needs.
  char digits_[24] = "                      0";
  char* first_ = end() - 1;
  bool started_ = false;
};

}  // namespace

void GenerateRandomPage(const Values& values, Listing& code) {
  // A line that is empty or holds only blanks names no page: as an address it would send the
  // visitor to the page itself, again and again. The list is read twice, a line at a time, where
  // it stands: first to count the addresses, then to write them.
  const QLatin1StringView list("addresses");
  const auto named = [](QStringView line) { return !line.trimmed().isEmpty(); };
  const qsizetype count = values.linesWithText(list);
  // An empty list has no page to pick: every step that would pick one or leave the page is
  // guarded, so the visitor stays and the choosing loop never runs.
  const bool empty = count == 0;
  const QString guard = empty ? "if (howMany >= 0) " : "";

  code.Add("<!-- ONE STEP TO INSTALL RANDOM PAGE:");
  code.Add("");
  code.Add("  1.  Copy the coding into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Paste this code into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<HEAD>");
  code.Add("");
  code.Add("<SCRIPT LANGUAGE=\"JavaScript\">");
  code.Add("<!-- Begin");
  code.Add("var howMany = " + QString::number(count - 1) +
           ";  // max number of items listed below");
  code.Add("var page = new Array(howMany+1);");
  code.Add("");
  // Up to 10^6 lines and more: each is built straight into the listing, with no string of its
  // own for the number or the address. An address that is written as typed is copied as its
  // bytes, where the list is held as UTF-8; any other is decoded, sent and quoted.
  QString encoded, quoted;
  Count number;
  values.forEachLine(
      list,
      [&](QByteArrayView line) {
        if (!keptAsTyped(line)) return false;
        code.AddAscii({"page[", number.next(), "]=\"", line, "\";"});
        return true;
      },
      [&](QStringView line) {
        if (!named(line)) return;
        code.Add(QLatin1StringView("page[") + QLatin1StringView(number.next()) +
                 QLatin1StringView("]=\"") + jsString(addressAsSent(line, encoded), quoted) +
                 QLatin1StringView("\";"));
      });
  code.Add("");
  code.Add("function rndnumber() {");
  code.Add("var randscript = -1;");
  code.Add("while (randscript < 0 || randscript > howMany || isNaN(randscript)) {");
  code.Add("randscript = parseInt(Math.random()*(howMany+1));");
  code.Add("}");
  code.Add("return randscript;");
  code.Add("}");
  code.Add(guard + "quo = rndnumber();");
  code.Add(guard + "quox = page[quo];");
  code.Add(guard + "window.location=(quox);");
  code.Add("// End -->");
  code.Add("</SCRIPT>");
  code.Add("</HEAD>");
}

namespace {

// The script of today's form: it reads the addresses from the template before it.
const QStringList& randomPageTodayScript() {
  static const QStringList lines = {
      "// The visitor goes on at once to one of the addresses above, picked at random, each with",
      "// the same chance; the page it leaves stays out of the visitor's history. With no",
      "// address listed the visitor stays.",
      "(function () {",
      "  var pages = "
      "document.currentScript.previousElementSibling.content.querySelectorAll(\"a\");",
      "  if (!pages.length) return;",
      "  var page = pages[Math.floor(Math.random() * pages.length)];",
      "  window.location.replace(page.getAttribute(\"href\"));",
      "})();",
  };
  return lines;
}

}  // namespace

void GenerateRandomPageToday(const Values& values, Listing& code) {
  const QLatin1StringView list("addresses");
  code.Add("<!-- TWO STEPS TO INSTALL RANDOM PAGE:");
  code.Add("");
  code.Add("  1.  Copy the coding into the HEAD of your HTML document");
  code.Add("  2.  Add the last code into the BODY of your HTML document  -->");
  code.Add("");
  addPolicy(code, {scriptHash(randomPageTodayScript())});
  code.Add("<!-- STEP ONE: Paste this code into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<template>");
  // The list is read where it stands, a line at a time; a line of blanks names no page.
  QString first;
  QString encoded;
  values.forEachLine(list, [&](QStringView line) {
    if (line.trimmed().isEmpty()) return;
    const QString href = htmlAttribute(addressAsSent(line, encoded));
    if (first.isEmpty()) first = href;
    code.Add(QLatin1StringView("<a href=\"") + href + QLatin1StringView("\"></a>"));
  });
  code.Add("</template>");
  code.Add("<script>");
  for (const QString& line : randomPageTodayScript()) code.Add(line);
  code.Add("</script>");
  code.Add("");
  code.Add("<!-- STEP TWO: Copy this code into the BODY of your HTML document  -->");
  code.Add("");
  // A visitor whose browser runs no script follows a link to the first address.
  if (first.isEmpty()) return code.Add("<noscript></noscript>");
  code.Add("<noscript><p><a href=\"" + first + "\">Go on to the next page</a></p></noscript>");
}
