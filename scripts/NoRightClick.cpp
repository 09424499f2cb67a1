// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// No Right Click: a message in place of the right mouse button's menu. Its classic form and its
// form for today's browsers, side by side.

#include "scripts/JavaCode.h"
#include "scripts/Placing.h"
#include "scripts/Quoting.h"

// Writes a script that answers the right mouse button with an alert, in two forms. The classic one
// inspects the button in mouse handlers and branches on the browser's name, while today's cancels
// the contextmenu event. Both pass the message through jsString, so a quote or line break in it
// cannot end the alert's string. Today's form is written through addWithPolicy, which relies on
// its "<!-- STEP " line and its bare script tags.
void GenerateNoRightClick(const Values& values, Listing& code) {
  const QString message = values["message"];

  code.Add("<!-- ONE STEP TO INSTALL NO RIGHT CLICK:");
  code.Add("");
  code.Add("  1.  Copy the coding into the HEAD of your HTML document");
  code.Add("");
  code.Add("<!-- STEP ONE: Paste this code into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<HEAD>");
  code.Add("");
  code.Add("<SCRIPT LANGUAGE=\"JavaScript1.1\">");
  code.Add("<!-- Begin");
  code.Add("function right(e) {");
  code.Add("if (navigator.appName == 'Netscape' &&");
  // In which, 3 is the right button and 2 the middle one; this branch returns false without a
  // message.
  code.Add("(e.which == 3 || e.which == 2))");
  code.Add("return false;");
  code.Add("else if (navigator.appName == 'Microsoft Internet Explorer' &&");
  // This browser has the event in a global variable and counts buttons as bits: 2 is right, 3 left
  // and right together.
  code.Add("(event.button == 2 || event.button == 3)) {");
  code.Add("alert(\"" + jsString(message) + "\");");
  code.Add("return false;");
  code.Add("}");
  code.Add("return true;");
  code.Add("}");
  code.Add("document.onmousedown=right;");
  code.Add("document.onmouseup=right;");
  // Only Netscape 4 has document.layers; its window sees events aimed at inner elements only after
  // capturing them.
  code.Add("if (document.layers) window.captureEvents(Event.MOUSEDOWN);");
  code.Add("if (document.layers) window.captureEvents(Event.MOUSEUP);");
  code.Add("window.onmousedown=right;");
  code.Add("window.onmouseup=right;");
  code.Add("//  End -->");
  code.Add("</script>");
}

namespace {

void addNoRightClickToday(const Values& values, Listing& code) {
  const QString message = values["message"];

  code.Add("<!-- ONE STEP TO INSTALL NO RIGHT CLICK:");
  code.Add("");
  code.Add("  1.  Copy the coding into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Paste this code into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<script>");
  code.Add("// A right click or the context-menu key shows the message instead of the menu.");
  code.Add("document.addEventListener(\"contextmenu\", function (event) {");
  code.Add("  event.preventDefault();");
  // The message Say "No" is written as Say \"No\".
  code.Add("  alert(\"" + jsString(message) + "\");");
  code.Add("});");
  code.Add("</script>");
}

}  // namespace

void GenerateNoRightClickToday(const Values& values, Listing& code) {
  addWithPolicy(code, [&](Listing& form) { addNoRightClickToday(values, form); });
}
