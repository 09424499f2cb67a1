// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Browser Information: a table of the visitor's browser, its version and platform. Its classic form
// and its form for today's browsers, side by side.

#include "scripts/JavaCode.h"

namespace {

// The table that both forms write.
void addBrowserInformationTable(Listing& code) {
  code.Add("document.write(\"<CENTER>\");");
  code.Add("document.write(\"<TABLE BORDER=2>\");");
  code.Add("document.write(\"<CAPTION Align=Top><b>Your Browser Informations</b></CAPTION>\");");
  code.Add("document.write(\"<Tr>\");");
  code.Add("document.write(\"<td bgcolor=#C0C0C0><b>Browser Name : </b></td>\");");
  code.Add("document.write(\"<td>\",navName,\"</td>\");");
  code.Add("document.write(\"</Tr>\");");
  code.Add("document.write(\"<Tr>\");");
  code.Add("document.write(\"<td bgcolor=#C0C0C0><b>Platform Name : </b></td>\");");
  code.Add("document.write(\"<td>\",navigator.platform,\"</td>\");");
  code.Add("document.write(\"</Tr>\");");
  code.Add("document.write(\"<Tr>\");");
  code.Add("document.write(\"<td bgcolor=#C0C0C0><b>Browser Version : </b></td>\");");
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
  code.Add("<!-- Begin");
  code.Add("var navName = navigator.appName ;");
  code.Add("var brVer = navigator.userAgent; var brNum; var reg = new RegExp('/');");
  code.Add("function verNumIE() {");
  code.Add("   var brVerId = brVer.indexOf('MSIE');");
  code.Add("   brNum = brVer.substr(brVerId,8);");
  code.Add("}");
  code.Add("function verNumOt() {");
  code.Add("   var brVerId = brVer.search(reg);");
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

void GenerateBrowserInformationToday(const Values&, Listing& code) {
  code.Add("<!-- ONE STEP TO INSTALL BROWSER INFORMATION:");
  code.Add("");
  code.Add("  1.  Copy the coding into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Copy this code into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<script>");
  code.Add("// The browser's name and version, from the user-agent text. Browsers built on");
  code.Add("// another's engine name both, so their own names are looked for first.");
  code.Add("var navName = navigator.appName;");
  code.Add("var brNum = navigator.appVersion;");
  code.Add(
      "var browsers = [[\"Edg\", \"Edge\"], [\"OPR\", \"Opera\"], [\"Firefox\", \"Firefox\"],");
  code.Add("                [\"Chrome\", \"Chrome\"], [\"Version\", \"Safari\"]];");
  code.Add("for (var i = 0; i < browsers.length; i++) {");
  code.Add("  var found = navigator.userAgent.indexOf(browsers[i][0] + \"/\");");
  code.Add("  if (found != -1) {");
  code.Add("    navName = browsers[i][1];");
  code.Add(
      "    brNum = parseInt(navigator.userAgent.substring(found + browsers[i][0].length + 1));");
  code.Add("    break;");
  code.Add("  }");
  code.Add("}");
  addBrowserInformationTable(code);
  code.Add("</script>");
}
