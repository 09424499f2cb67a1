// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Referrer: the address the visitor came from, shown as text.

#include "scripts/JavaCode.h"
#include "scripts/Placing.h"

// Writes a snippet that thanks the visitor and names document.referrer, in a classic form and a
// present one. Both take no typed values and show nothing when the referrer is empty. The classic
// form writes markup and so escapes the address itself, while the present form puts it in a text
// node. GenerateReferrerToday does not call addReferrerToday but hands it to addWithPolicy.
void GenerateReferrer(const Values&, Listing& code) {
  code.Add("<!-- ONE STEP TO INSTALL REFERRER:");
  code.Add("");
  code.Add("   1. Copy the coding into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Add this code into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<SCRIPT LANGUAGE=\"JavaScript\">");
  code.Add("<!-- Begin");
  code.Add("");
  code.Add("// The referrer info is only printed out when you");
  code.Add("// follow a link to the page with this script on it!");
  code.Add("");
  code.Add("if (document.referrer) {");
  code.Add("document.write(\"Thanks for visiting us from \");");
  // "&" has to be replaced first: done last, it would turn the "&lt;" made from "<" into
  // "&amp;lt;".
  code.Add(
      "document.write(document.referrer.replace(/&/g, \"&amp;\").replace(/</g, \"&lt;\")"
      ".replace(/>/g, \"&gt;\").replace(/\"/g, \"&quot;\"));");
  code.Add("}");
  code.Add("// End -->");
  code.Add("</SCRIPT>");
}

namespace {

void addReferrerToday(Listing& code) {
  code.Add("<!-- ONE STEP TO INSTALL REFERRER:");
  code.Add("");
  code.Add("   1. Copy the coding into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Add this code into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<script>");
  code.Add("// Where this script stands: \"Thanks for visiting us from \" and the address of the");
  code.Add("// page whose link the visitor followed, as text; nothing for a visitor who came by");
  code.Add("// a typed address or a bookmark. Browsers tell another site only its origin.");
  code.Add("(function () {");
  code.Add("  if (!document.referrer) return;");
  // A text node is never parsed as markup, so the address needs no escaping here.
  code.Add(
      "  var greeting = document.createTextNode(\"Thanks for visiting us from \" + "
      "document.referrer);");
  // "greeting" must match the variable declared in the script just above.
  addWhereTheScriptStands(code, "greeting");
  code.Add("})();");
  code.Add("</script>");
}

}  // namespace

void GenerateReferrerToday(const Values&, Listing& code) {
  addWithPolicy(code, addReferrerToday);
}
