// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Marquee: a message floating back and forth across the page. Its classic form and its form for
// today's browsers, side by side.

#include "scripts/JavaCode.h"
#include "scripts/Quoting.h"

namespace {

// The copy for browsers without scripting: the message, as markup inside the NOSCRIPT element,
// in italics at the size.
QString marqueeNoscriptCopy(const QString& message, const QString& size) {
  return "<i><font size=" + size + ">" + htmlText(message, QLatin1StringView("noscript")) +
         "</font></i>";
}

// The installation comments that both forms begin with.
void addInstructions(Listing& code) {
  code.Add("<!-- ONE STEP TO INSTALL MARQUEE SCROLL:");
  code.Add("");
  code.Add("   1.  Paste the coding into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Copy this code into the BODY of your HTML document  -->");
  code.Add("");
}

}  // namespace

void GenerateMarquee(const Values& values, Listing& code) {
  const QString message = values["message"];
  const QString size = values["font-size"];

  addInstructions(code);
  code.Add("<BODY>");
  code.Add("");
  code.Add("<SCRIPT LANGUAGE=\"JavaScript\">");
  code.Add("");
  code.Add("<!-- Begin");
  code.Add("mesg = \"" + jsString(message) + "\";");
  code.Add("isNS = (navigator.appName == \"Netscape\");");
  code.Add("isIE = (navigator.appName == \"Microsoft Internet Explorer\");");
  code.Add("text = (\"<i><font size=" + size + ">\"+mesg+\"</font></i>\")");
  code.Add("if (isNS) {");
  code.Add("document.write(\"<blink>\" + text + \"</blink>\"); }");
  code.Add("else if (isIE) {");
  code.Add(
      "document.write(\"<MARQUEE BEHAVIOR=ALTERNATE DIRECTION=RIGHT>\" + text + \"</MARQUEE>\"); "
      "}");
  code.Add("// End -->");
  code.Add("</SCRIPT>");
  code.Add("<NOSCRIPT>");
  code.Add(marqueeNoscriptCopy(message, size));
  code.Add("</NOSCRIPT>");
}

void GenerateMarqueeToday(const Values& values, Listing& code) {
  const QString message = values["message"];
  const QString size = values["font-size"];

  addInstructions(code);
  code.Add("<script>");
  code.Add("var mesg = \"" + jsString(message) + "\";");
  code.Add("var text = \"<i><font size=" + size + ">\" + mesg + \"</font></i>\";");
  code.Add("// The message floats back and forth across the page, first towards the right, at");
  code.Add("// about 70 pixels a second; for a visitor who asked for less motion it stands still.");
  code.Add("(function () {");
  code.Add(
      "  document.write(\"<div data-marquee><span style=\\\"display: inline-block; "
      "position: relative; white-space: nowrap\\\"></span></div>\");");
  code.Add("  var tracks = document.querySelectorAll(\"div[data-marquee]\");");
  code.Add("  var track = tracks[tracks.length - 1];");
  code.Add("  var message = track.firstChild;");
  code.Add("  message.innerHTML = text;");
  code.Add("  if (window.matchMedia(\"(prefers-reduced-motion: reduce)\").matches) return;");
  code.Add("  // A message wider than the page floats the other way, so that all of it is seen.");
  code.Add("  var distance = Math.max(Math.abs(track.clientWidth - message.offsetWidth), 70);");
  code.Add(
      "  message.animate([{ left: \"0\", transform: \"none\" }, "
      "{ left: \"100%\", transform: \"translateX(-100%)\" }],");
  code.Add(
      "                  { duration: distance / 70 * 1000, direction: \"alternate\", "
      "iterations: Infinity });");
  code.Add("})();");
  code.Add("</script>");
  code.Add("<noscript>");
  code.Add(marqueeNoscriptCopy(message, size));
  code.Add("</noscript>");
}
