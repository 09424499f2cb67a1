// SPDX-License-Identifier: GPL-3.0-or-later
// Today's forms of the five scripts whose classic forms today's browsers no longer run as their
// panels describe: they test for what a browser can do rather than for its name, and show what
// the classic forms showed in places that browsers have since dropped (the status bar, the
// marquee, the window of the right click). Each reads the same controls, quotes typed text the
// same way and keeps its script's installation comments.

#include "forms/Main.h"
#include "forms/source.h"
#include "scripts/JavaCode.h"
#include "scripts/Quoting.h"

// Builds five ready-to-paste HTML listings, line by line, in Form3->Memo1. Each function clears
// that shared memo first, so a run replaces the listing before it and nothing carries over between
// runs. Text typed into Form2's edits goes through jsString where it lands inside a JavaScript
// string literal; the link, the browser table and the noscript copy come from helpers. The C++
// decides just the text: the timers, window handling and animation described here run later, in
// the visitor's browser, so a change must keep both the C++ escaping and the resulting script
// valid.
void GenerateNoRightClickToday() {
  const QString message = Form2->Edit5->Text();

  platform::Strings& code = Form3->Memo1->Lines;
  code.Clear();
  code.Add("<!-- ONE STEP TO INSTALL NO RIGHT CLICK:");
  code.Add("");
  code.Add("  1.  Copy the coding into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Paste this code into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<script>");
  code.Add("// A right click or the context-menu key shows the message instead of the menu.");
  code.Add("document.addEventListener(\"contextmenu\", function (event) {");
  // preventDefault is what keeps the browser's own menu closed; the alert alone would show the
  // message and then let the menu open.
  code.Add("  event.preventDefault();");
  code.Add("  alert(\"" + jsString(message) + "\");");
  code.Add("});");
  code.Add("</script>");
}

// The listing has two parts that must agree: the function defined in the HEAD and the link in the
// BODY that calls it by name.
void GenerateExpandingWindowToday() {
  const ExpandingLink link = ExpandingWindowLink();

  platform::Strings& code = Form3->Memo1->Lines;
  code.Clear();
  code.Add("<!-- TWO STEPS TO INSTALL EXPANDING WINDOW:");
  code.Add("");
  code.Add("  1.  Copy the coding into the HEAD of your HTML document");
  code.Add("  2.  Add the last code into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Paste this code into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<script>");
  code.Add("function expandingWindow(website) {");
  code.Add("  var heightspeed = 2; // vertical scrolling speed");
  code.Add("  var widthspeed = 7;  // horizontal scrolling speed");
  code.Add("  var leftdist = 0;    // distance to left edge of window");
  code.Add("  var topdist = 0;     // distance to top edge of window");
  code.Add("  var winwidth = window.screen.availWidth - leftdist;");
  code.Add("  var winheight = window.screen.availHeight - topdist;");
  // The window is opened straight from the click, since popup blockers tend to refuse windows that
  // are not the direct result of a user's action. It starts empty and takes its address only once
  // it has grown.
  code.Add(
      "  var sizer = window.open(\"\", \"\", \"left=\" + leftdist + \",top=\" + topdist + "
      "\",width=1,height=1,scrollbars=yes\");");
  code.Add("  if (!sizer) {");
  code.Add("    // The browser refused the new window (a popup blocker): the page opens here.");
  code.Add("    window.location = website;");
  code.Add("    return;");
  code.Add("  }");
  code.Add("  // The window grows a step at a time, from the smallest size the browser allows:");
  code.Add("  // down to the screen's height, then across to its width; then the page loads.");
  code.Add("  var sizeheight = 1;");
  code.Add("  var sizewidth = 1;");
  // Each call makes one resize and queues the next, so the browser can repaint between steps; a
  // plain loop would finish before anything was drawn. With winheight 1040 the heights run 1, 3, 5
  // up to 1039, and sizeheight ends at 1041, which the width steps then keep using. With winwidth
  // 1920 the widths run 1, 8, 15 up to 1919.
  code.Add("  function grow() {");
  code.Add("    if (sizeheight < winheight) {");
  code.Add("      sizer.resizeTo(1, sizeheight);");
  code.Add("      sizeheight += heightspeed;");
  code.Add("    } else if (sizewidth < winwidth) {");
  code.Add("      sizer.resizeTo(sizewidth, sizeheight);");
  code.Add("      sizewidth += widthspeed;");
  code.Add("    } else {");
  // Both sizes have reached their limits here. The return leaves without queuing another step,
  // which ends the chain of timers.
  code.Add("      sizer.location = website;");
  code.Add("      return;");
  code.Add("    }");
  code.Add("    sizer.setTimeout(grow, 0);");
  code.Add("  }");
  code.Add("  grow();");
  code.Add("}");
  code.Add("</script>");
  code.Add("");
  code.Add("<!-- STEP TWO: Copy this code into the BODY of your HTML document  -->");
  code.Add("");
  // The address appears twice in different quoting: as a plain attribute value, and inside a
  // single-quoted JavaScript string within an attribute. The two link fields are therefore not
  // interchangeable. Returning false stops the browser from following href as well, while a
  // visitor without scripting still gets an ordinary link.
  code.Add("<a href=\"" + link.href + "\" onclick=\"expandingWindow('" + link.onClickAddress +
           "'); return false;\">" + link.text + "</a>");
}

void GenerateBrowserInformationToday() {
  platform::Strings& code = Form3->Memo1->Lines;
  code.Clear();
  code.Add("<!-- ONE STEP TO INSTALL BROWSER INFORMATION:");
  code.Add("");
  code.Add("  1.  Copy the coding into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Copy this code into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<script>");
  code.Add("// The browser's name and version, from the user-agent text. Browsers built on");
  code.Add("// another's engine name both, so their own names are looked for first.");
  // These two values remain in place when none of the names below is found in the user-agent text.
  code.Add("var navName = navigator.appName;");
  code.Add("var brNum = navigator.appVersion;");
  // Order decides the result, because the loop stops at the first match. An Edge user agent holds
  // both "Chrome/" and "Edg/", so Chrome placed first would claim it. Safari is recognised by
  // "Version/", the field that carries its version number.
  code.Add(
      "var browsers = [[\"Edg\", \"Edge\"], [\"OPR\", \"Opera\"], [\"Firefox\", \"Firefox\"],");
  code.Add("                [\"Chrome\", \"Chrome\"], [\"Version\", \"Safari\"]];");
  code.Add("for (var i = 0; i < browsers.length; i++) {");
  code.Add("  var found = navigator.userAgent.indexOf(browsers[i][0] + \"/\");");
  code.Add("  if (found != -1) {");
  code.Add("    navName = browsers[i][1];");
  // The offset skips the name and its slash, and parseInt stops at the first dot: for
  // "Edg/120.0.1" it skips 3 + 1 characters, reads "120.0.1" and gives 120.
  code.Add(
      "    brNum = parseInt(navigator.userAgent.substring(found + browsers[i][0].length + 1));");
  code.Add("    break;");
  code.Add("  }");
  code.Add("}");
  // The table's lines go inside the script element that is still open, after the loop, so navName
  // and brNum are already settled when they run.
  AddBrowserInformationTable(code);
  code.Add("</script>");
}

void GenerateWriteAndSlideToday() {
  const QString message = Form2->Edit8->Text();

  platform::Strings& code = Form3->Memo1->Lines;
  code.Clear();
  code.Add("<!-- ONE STEP TO INSTALL WRITE AND SLIDE:");
  code.Add("");
  code.Add("   1. Copy the coding into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Add this code into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<script>");
  code.Add("var Message = \"" + jsString(message) + "\";");
  // scrollIn and scrollOut share this one counter, and each sets it back to 1 before handing over
  // to the other. "Hi!" shows as "H", "Hi", "Hi!", then after 300 ms as "i!", "!" and an empty
  // line, and 100 ms later starts again. An empty message meets the length test at once, so the
  // two simply alternate.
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
  // The script sits in the HEAD, where document.body does not exist yet, so the line is created on
  // load. scrollIn must come last, because showStatus writes to statusLine.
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

void GenerateMarqueeToday() {
  const QString message = Form2->Edit10->Text();
  const QString size = QString::number(Form2->SpinEdit4->Value());

  platform::Strings& code = Form3->Memo1->Lines;
  code.Clear();
  code.Add("<!-- ONE STEP TO INSTALL MARQUEE SCROLL:");
  code.Add("");
  code.Add("   1.  Paste the coding into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Copy this code into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<script>");
  code.Add("var mesg = \"" + jsString(message) + "\";");
  // The message becomes HTML when it is assigned to innerHTML below, so markup typed into it is
  // rendered and not shown as text.
  code.Add("var text = \"<i><font size=" + size + ">\" + mesg + \"</font></i>\";");
  code.Add("// The message floats back and forth across the page, first towards the right, at");
  code.Add("// about 70 pixels a second; for a visitor who asked for less motion it stands still.");
  code.Add("(function () {");
  code.Add(
      "  document.write(\"<div data-marquee><span style=\\\"display: inline-block; "
      "position: relative; white-space: nowrap\\\"></span></div>\");");
  // document.write places the new div at the script's own position during parsing, so at this
  // moment it is the last match. That lets several copies of the listing on one page each move
  // their own message.
  code.Add("  var tracks = document.querySelectorAll(\"div[data-marquee]\");");
  code.Add("  var track = tracks[tracks.length - 1];");
  code.Add("  var message = track.firstChild;");
  code.Add("  message.innerHTML = text;");
  code.Add("  if (window.matchMedia(\"(prefers-reduced-motion: reduce)\").matches) return;");
  code.Add("  // A message wider than the page floats the other way, so that all of it is seen.");
  // Measured after innerHTML is set, since the width depends on the text. A 300 pixel message in a
  // 1000 pixel track travels 700 pixels, taking 700 / 70 * 1000 = 10000 ms. The minimum of 70
  // keeps a pass at one second or more when the two widths are nearly equal.
  code.Add("  var distance = Math.max(Math.abs(track.clientWidth - message.offsetWidth), 70);");
  // left counts in track widths and translateX in message widths, so the end point is the track's
  // width less the message's: +700 pixels in that example, or -400 for a 1400 pixel message, which
  // therefore moves left.
  code.Add(
      "  message.animate([{ left: \"0\", transform: \"none\" }, "
      "{ left: \"100%\", transform: \"translateX(-100%)\" }],");
  code.Add(
      "                  { duration: distance / 70 * 1000, direction: \"alternate\", "
      "iterations: Infinity });");
  code.Add("})();");
  code.Add("</script>");
  code.Add("<noscript>");
  // This copy is HTML outside the script, so the helper gets the message as typed and not its
  // JavaScript-quoted form.
  code.Add(MarqueeNoscriptCopy(message, size));
  code.Add("</noscript>");
}
