// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Write and Slide: a text typed into the status line, held, then slid out. Its classic form and its
// form for today's browsers, side by side.

#include "scripts/JavaCode.h"
#include "scripts/Quoting.h"

void GenerateWriteAndSlide(const Values& values, Listing& code) {
  const QString message = values["text"];

  code.Add("<!-- TWO STEPS TO INSTALL WRITE AND SLIDE:");
  code.Add("");
  code.Add("   1. Copy the coding into the HEAD of your HTML document");
  code.Add("   2. Copy the coding into the body tag HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Add this code into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<SCRIPT LANGUAGE=\"JavaScript\">");
  code.Add("<!-- Begin");
  code.Add("var Message=\"" + jsString(message) + "\";");
  code.Add("var place = 1;");
  code.Add("function scrollIn() {");
  code.Add("window.status = Message.substring(0, place);");
  code.Add("if (place >= Message.length) {");
  code.Add("place = 1;");
  code.Add("window.setTimeout(\"scrollOut()\", 300);");
  code.Add("} else {");
  code.Add("place++;");
  code.Add("window.setTimeout(\"scrollIn()\", 50);");
  code.Add("   }");
  code.Add("}");
  code.Add("function scrollOut() {");
  code.Add("window.status = Message.substring(place, Message.length);");
  code.Add("if (place >= Message.length) {");
  code.Add("place = 1;");
  code.Add("window.setTimeout(\"scrollIn()\", 100);");
  code.Add("} else {");
  code.Add("place++;");
  code.Add("window.setTimeout(\"scrollOut()\", 50);");
  code.Add("   }");
  code.Add("}");
  code.Add("// End -->");
  code.Add("</SCRIPT>");
  code.Add("");
  code.Add("<!-- STEP TWO: Add this code to the BODY tag  -->");
  code.Add("<body onLoad=\"scrollIn()\">");
}

void GenerateWriteAndSlideToday(const Values& values, Listing& code) {
  const QString message = values["text"];

  code.Add("<!-- ONE STEP TO INSTALL WRITE AND SLIDE:");
  code.Add("");
  code.Add("   1. Copy the coding into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Add this code into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<script>");
  code.Add("var Message = \"" + jsString(message) + "\";");
  code.Add("var place = 1;");
  code.Add("var statusLine;");
  code.Add("// The text shows in a line fixed to the bottom of the window, where the status bar");
  code.Add("// used to be, and in the status bar of a browser that still shows one.");
  code.Add("function showStatus(text) {");
  code.Add("  window.status = text;");
  code.Add("  statusLine.textContent = text;");
  code.Add("}");
  code.Add("function scrollIn() {");
  code.Add("  showStatus(Message.substring(0, place));");
  code.Add("  if (place >= Message.length) {");
  code.Add("    place = 1;");
  code.Add("    window.setTimeout(scrollOut, 300);");
  code.Add("  } else {");
  code.Add("    place++;");
  code.Add("    window.setTimeout(scrollIn, 50);");
  code.Add("  }");
  code.Add("}");
  code.Add("function scrollOut() {");
  code.Add("  showStatus(Message.substring(place, Message.length));");
  code.Add("  if (place >= Message.length) {");
  code.Add("    place = 1;");
  code.Add("    window.setTimeout(scrollIn, 100);");
  code.Add("  } else {");
  code.Add("    place++;");
  code.Add("    window.setTimeout(scrollOut, 50);");
  code.Add("  }");
  code.Add("}");
  code.Add("window.addEventListener(\"load\", function () {");
  code.Add("  statusLine = document.createElement(\"div\");");
  code.Add(
      "  statusLine.style.cssText = \"position: fixed; left: 0; right: 0; bottom: 0; "
      "z-index: 2147483647; \" +");
  code.Add(
      "    \"box-sizing: border-box; height: 20px; padding: 2px 6px; overflow: hidden; "
      "white-space: pre; \" +");
  code.Add(
      "    \"font: 12px/16px sans-serif; color: #000; background: #f0f0f0; "
      "border-top: 1px solid #a0a0a0\";");
  code.Add("  document.body.appendChild(statusLine);");
  code.Add("  scrollIn();");
  code.Add("});");
  code.Add("</script>");
}
