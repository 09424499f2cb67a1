// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Browser Information: a table of the visitor's browser, its version and platform. Its classic form
// and its form for today's browsers, side by side.

#include "scripts/JavaCode.h"
#include "scripts/Placing.h"

namespace {

// The table the classic form writes while the page loads.
void addBrowserInformationTable(Listing& code) {
  code.Add("document.write(\"<CENTER>\");");
  code.Add("document.write(\"<TABLE BORDER=2>\");");
  code.Add("document.write(\"<CAPTION Align=Top><b>Your Browser Informations</b></CAPTION>\");");
  code.Add("document.write(\"<Tr>\");");
  code.Add("document.write(\"<td bgcolor=#C0C0C0><b>Browser Name : </b></td>\");");
  // document.write joins its arguments in order, so navName, a global set by the HEAD script,
  // lands between the cell's tags. That script has to run before this one.
  code.Add("document.write(\"<td>\",navName,\"</td>\");");
  code.Add("document.write(\"</Tr>\");");
  code.Add("document.write(\"<Tr>\");");
  code.Add("document.write(\"<td bgcolor=#C0C0C0><b>Platform Name : </b></td>\");");
  code.Add("document.write(\"<td>\",navigator.platform,\"</td>\");");
  code.Add("document.write(\"</Tr>\");");
  code.Add("document.write(\"<Tr>\");");
  code.Add("document.write(\"<td bgcolor=#C0C0C0><b>Browser Version : </b></td>\");");
  // brNum holds a value once verNumIE or verNumOt has run, so the caller emits that choice ahead
  // of the table.
  code.Add("document.write(\"<td>\",brNum,\"</td>\");");
  code.Add("document.write(\"</Tr>\");");
  code.Add("document.write(\"<Tr>\");");
  code.Add("document.write(\"<td bgcolor=#C0C0C0><b>Is Java enabled ? : </b></td>\");");
  code.Add("if (navigator.javaEnabled() != true) {");
  code.Add("  java = \"No\" ;");
  code.Add("} else {");
  code.Add("  java = \"Yes\" ;");
  code.Add("}");
  code.Add("document.write(\"<td>\",java,\"</td>\");");
  code.Add("document.write(\"</Tr>\");");
  code.Add("document.write(\"</TABLE>\");");
  code.Add("document.write(\"</CENTER>\");");
}

}  // namespace

// Emits two scripts that share global variables: the one for the HEAD declares navName, brVer and
// brNum, and the one for the BODY fills brNum and writes the table. The Values are not read, so
// the listing is the same for every input.
void GenerateBrowserInformation(const Values&, Listing& code) {
  code.Add("<!-- TWO STEPS TO INSTALL BROWSER INFORMATION:");
  code.Add("");
  code.Add("  1.  Copy the coding into the HEAD of your HTML document");
  code.Add("  2.  Add the last code into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Paste this code into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<HEAD>");
  code.Add("");
  code.Add("<SCRIPT LANGUAGE=\"JavaScript\">");
  code.Add("");
  // Script engines take a line starting with <!-- as a comment, while browsers that know no
  // scripts skip the whole block as an HTML comment. The closing --> stands behind // for the same
  // reason.
  code.Add("<!-- Begin");
  code.Add("var navName = navigator.appName ;");
  code.Add("var brVer = navigator.userAgent; var brNum; var reg = new RegExp('/');");
  code.Add("function verNumIE() {");
  code.Add("   var brVerId = brVer.indexOf('MSIE');");
  // Eight characters from MSIE on: "MSIE 6.0; Windows" gives "MSIE 6.0", so the name stays in
  // front of the number.
  code.Add("   brNum = brVer.substr(brVerId,8);");
  code.Add("}");
  code.Add("function verNumOt() {");
  code.Add("   var brVerId = brVer.search(reg);");
  // Takes everything behind the first slash, not just a number: "Mozilla/5.0 (X11)" gives "5.0
  // (X11)".
  code.Add("   brNum = brVer.substring(brVerId+1);");
  code.Add("}");
  code.Add("//  End -->");
  code.Add("</script>");
  code.Add("");
  code.Add("</HEAD>");
  code.Add("");
  code.Add("<!-- STEP TWO: Copy this code into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<BODY>");
  code.Add("");
  code.Add("<SCRIPT LANGUAGE=\"JavaScript\">");
  code.Add("");
  code.Add("<!-- Begin");
  code.Add("if (navigator.appName == 'Microsoft Internet Explorer') {");
  code.Add("  verNumIE() ;");
  code.Add("} else {");
  code.Add("  verNumOt() ;");
  code.Add("}");
  addBrowserInformationTable(code);
  code.Add("//  End -->");
  code.Add("</script>");
}

namespace {

// Emits one self-contained script: it settles name and version by trying four sources in turn,
// finds the platform, builds the table as DOM nodes and then places it. Quotes and backslashes are
// escaped once for C++ and, inside script strings, once more for JavaScript.
void addBrowserInformationToday(Listing& code) {
  code.Add("<!-- ONE STEP TO INSTALL BROWSER INFORMATION:");
  code.Add("");
  code.Add("  1.  Copy the coding into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Copy this code into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<script>");
  code.Add("// A table of the visitor's browser, by its own name and major version, and its");
  code.Add("// platform, where this script stands in the page.");
  // The wrapping function keeps agent, table and the rest out of the page's global names.
  code.Add("(function () {");
  code.Add("  var agent = navigator.userAgent;");
  code.Add(
      "  // Browsers built on another's engine name that engine too in their user-agent text,");
  code.Add("  // so their own names are looked for first; the engines' own browsers come last.");
  // Each pair is the user-agent token and the name to show. A token must be followed directly by a
  // slash, so "Edg" does not match "EdgA/120".
  code.Add("  var ownNames = [[\"EdgiOS\", \"Edge\"], [\"EdgA\", \"Edge\"], [\"Edg\", \"Edge\"],");
  code.Add("                  [\"CriOS\", \"Chrome\"], [\"FxiOS\", \"Firefox\"],");
  code.Add(
      "                  [\"SamsungBrowser\", \"Samsung Internet\"], [\"Vivaldi\", \"Vivaldi\"],");
  code.Add("                  [\"OPR\", \"Opera\"], [\"OPT\", \"Opera\"]];");
  // Chrome's user-agent text also names Safari, so Safari is known by its "Version/" token
  // instead, and that is tried last.
  code.Add("  var engineNames = [[\"Firefox\", \"Firefox\"], [\"Chrome\", \"Chrome\"],");
  code.Add("                     [\"Chromium\", \"Chromium\"], [\"Version\", \"Safari\"]];");
  code.Add("  function named(names) {");
  code.Add("    for (var i = 0; i < names.length; i++) {");
  // The script receives "\\b" and "(\\d+)" in a string, which the RegExp reads as \b and (\d+).
  // For "Edg", the text "Edg/120.0.1" yields 120, the major version alone.
  code.Add("      var found = agent.match(new RegExp(\"\\\\b\" + names[i][0] + \"/(\\\\d+)\"));");
  code.Add("      if (found) return { name: names[i][1], version: found[1] };");
  code.Add("    }");
  code.Add("    return null;");
  code.Add("  }");
  code.Add("  // Browsers that tell their brands (navigator.userAgentData) also list their engine");
  code.Add("  // and a made-up brand that tests how pages read the list.");
  code.Add("  function branded() {");
  // The empty list stands in where the browser has no userAgentData, so the filters below still
  // run and the result is null.
  code.Add("    var brands = (navigator.userAgentData && navigator.userAgentData.brands) || [];");
  // The dots match any character, because the punctuation in the made-up brand varies: "Not_A
  // Brand" and "Not/A)Brand" are both dropped.
  code.Add("    brands = brands.filter(function (b) { return !/not.a.brand/i.test(b.brand); });");
  // Chromium is taken when no other brand is left; with an empty list own is undefined and the
  // function returns null.
  code.Add(
      "    var own = brands.filter(function (b) { return b.brand !== \"Chromium\"; })[0] || "
      "brands[0];");
  // Dropping the maker's name makes "Google Chrome" read "Chrome", matching the names in the
  // tables above.
  code.Add(
      "    return own ? { name: own.brand.replace(/^(Google|Microsoft) /, \"\"), version: "
      "own.version } : null;");
  code.Add("  }");
  code.Add("  // Anything else: the first program the user-agent text names.");
  code.Add("  function unknown() {");
  // The lookahead skips the "Mozilla/5.0" that most browsers begin with: "Mozilla/5.0 Example/2.1"
  // gives "Unknown (Example)" and version 2.
  code.Add("    var product = agent.match(/\\b(?!Mozilla\\/)([A-Za-z][\\w.-]*)\\/(\\d+)/);");
  code.Add(
      "    return product ? { name: \"Unknown (\" + product[1] + \")\", version: product[2] } "
      ": { name: \"Unknown\", version: \"Unknown\" };");
  code.Add("  }");
  code.Add("  // The platform as the browser tells it (navigator.userAgentData), else as its");
  code.Add("  // user-agent text names it.");
  code.Add("  function platform() {");
  code.Add("    var told = navigator.userAgentData && navigator.userAgentData.platform;");
  code.Add("    if (told) return told;");
  // The order matters, since the first match wins: Android's text also says Linux, and an iPhone's
  // says "like Mac OS X".
  code.Add("    var platforms = [[/Android/, \"Android\"], [/iPhone|iPad|iPod/, \"iOS\"],");
  code.Add("                     [/CrOS/, \"Chrome OS\"], [/Windows/, \"Windows\"],");
  code.Add("                     [/Mac OS X|Macintosh/, \"macOS\"], [/Linux|X11/, \"Linux\"]];");
  code.Add("    for (var i = 0; i < platforms.length; i++)");
  code.Add("      if (platforms[i][0].test(agent)) return platforms[i][1];");
  code.Add("    return \"Unknown\";");
  code.Add("  }");
  // Each source returns null when it finds nothing, which passes the question on; unknown()
  // returns an object in either case, so browser.name can be read below. Brands come before the
  // engine names, so that a browser sending Chrome's user-agent text can still show its own brand.
  code.Add("  var browser = named(ownNames) || branded() || named(engineNames) || unknown();");
  code.Add("  var rows = [[\"Browser Name : \", browser.name],");
  code.Add("              [\"Platform Name : \", platform()],");
  code.Add("              [\"Browser Version : \", browser.version]];");
  code.Add("  var border = \"border: 1px inset #808080; padding: 1px 4px\";");
  code.Add("  var table = document.createElement(\"table\");");
  code.Add("  table.style.cssText = \"margin: 0 auto; border: 2px outset #808080\";");
  code.Add("  var caption = table.createCaption();");
  code.Add("  caption.style.fontWeight = \"bold\";");
  code.Add("  caption.textContent = \"Your Browser Information\";");
  code.Add("  var body = table.createTBody();");
  code.Add("  rows.forEach(function (row) {");
  code.Add("    var line = body.insertRow();");
  // insertCell makes td cells, so the header cell is created by hand. It is appended first,
  // because insertCell without an index adds at the end of the row.
  code.Add("    var header = document.createElement(\"th\");");
  code.Add("    header.scope = \"row\";");
  // The first part ends with a semicolon so that the shared border declarations can follow it.
  code.Add(
      "    header.style.cssText = \"text-align: left; background: #c0c0c0; color: #000; \" + "
      "border;");
  code.Add("    header.textContent = row[0];");
  code.Add("    line.appendChild(header);");
  code.Add("    var cell = line.insertCell();");
  code.Add("    cell.style.cssText = border;");
  // Set as text, so a character such as < in what the browser reports is shown and not read as
  // markup.
  code.Add("    cell.textContent = row[1];");
  code.Add("  });");
  // "table" is the script's own variable, so these lines have to come after the rows are filled
  // and before the wrapping function closes.
  addWhereTheScriptStands(code, "table");
  code.Add("})();");
  code.Add("</script>");
}

}  // namespace

// The lines go into the listing that addWithPolicy hands to the lambda, not straight into code. As
// in the classic form, the Values are not read.
void GenerateBrowserInformationToday(const Values&, Listing& code) {
  addWithPolicy(code, [&](Listing& form) { addBrowserInformationToday(form); });
}
