// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Random Page: the visitor sent on to one of the listed addresses, picked at random.

#include <charconv>

#include "scripts/JavaCode.h"
#include "scripts/Placing.h"
#include "scripts/Quoting.h"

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
  // own for the number or the address.
  QString encoded, quoted;
  char number[24];
  qsizetype i = 0;
  values.forEachLine(list, [&](QStringView line) {
    if (!named(line)) return;
    const char* const end = std::to_chars(number, number + sizeof number, i++).ptr;
    code.Add(QLatin1StringView("page[") + QLatin1StringView(number, end) +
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
