// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Write and Slide: a text typed into the status line, held, then slid out. Its classic form and its
// form for today's browsers, side by side.

#include "scripts/JavaCode.h"
#include "scripts/Placing.h"
#include "scripts/Quoting.h"

// Writes two HTML listings line by line, each holding the typed text once, as a JavaScript string.
// Both scripts alternate two phases that share the counter place: scrollIn shows a growing prefix,
// scrollOut a shrinking suffix, and each step schedules the next by timeout. The classic form
// keeps this in page globals and starts from the body tag. Today's form builds its own line on
// load and sends its steps through later() and update(), so that they can stop and resume; it
// reaches the listing through addWithPolicy.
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
  // jsString gives the escaped body of the literal and the quotes are written here, so quotes or
  // line breaks in the text can't end the string or split the line.
  code.Add("var Message=\"" + jsString(message) + "\";");
  code.Add("var place = 1;");
  code.Add("function scrollIn() {");
  code.Add("window.status = Message.substring(0, place);");
  code.Add("if (place >= Message.length) {");
  code.Add("place = 1;");
  // A string given to setTimeout is evaluated in global scope, so both functions and their
  // variables must stay global in this form.
  code.Add("window.setTimeout(\"scrollOut()\", 300);");
  code.Add("} else {");
  code.Add("place++;");
  code.Add("window.setTimeout(\"scrollIn()\", 50);");
  code.Add("   }");
  code.Add("}");
  code.Add("function scrollOut() {");
  // For "abc" the line shows a, ab, abc, waits 300 ms, then bc, c and nothing, and starts again
  // after 100 ms. Resetting place to 1 at each turn is what lets both phases share it.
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

namespace {

void addWriteAndSlideToday(const Values& values, Listing& code) {
  const QString message = values["text"];

  code.Add("<!-- ONE STEP TO INSTALL WRITE AND SLIDE:");
  code.Add("");
  code.Add("   1. Copy the coding into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Add this code into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<script>");
  code.Add("// The text types itself in, stays a moment, then slides out to the left, again and");
  code.Add(
      "// again, in a line at the bottom of the window where the status bar used to be, and in");
  code.Add(
      "// the status bar of a browser that still shows one. The page keeps room for the line at");
  code.Add(
      "// its end, so nothing of the page stays under it. The line's button pauses and resumes");
  code.Add(
      "// the text; for a visitor who asks for less motion, the whole text stands still. While");
  code.Add("// the page is hidden nothing runs; it goes on where it stood once shown.");
  // The function scope keeps these names from clashing with the page's own; the steps are passed
  // as functions, since a string could not reach them here.
  code.Add("(function () {");
  code.Add("  var Message = \"" + jsString(message) + "\";");
  code.Add("  var place = 1;");
  // next and delay remember the step to resume with, and timer is 0 while none is pending. A delay
  // of 0 means that no step has run yet.
  code.Add("  var next = scrollIn, delay = 0, timer = 0, paused = false;");
  code.Add("  var lessMotion = window.matchMedia(\"(prefers-reduced-motion: reduce)\");");
  code.Add("  var statusText = document.createElement(\"span\");");
  code.Add("  var button = document.createElement(\"button\");");
  code.Add("  function showStatus(text) {");
  code.Add("    window.status = text;");
  // textContent shows typed markup as plain characters instead of parsing it.
  code.Add("    statusText.textContent = text;");
  code.Add("  }");
  code.Add("  function later(step, ms) {");
  code.Add("    next = step;");
  code.Add("    delay = ms;");
  // timer is cleared before the step runs, because the step calls later() and stores a new id that
  // must survive.
  code.Add("    timer = window.setTimeout(function () { timer = 0; next(); }, ms);");
  code.Add("  }");
  code.Add("  function scrollIn() {");
  code.Add("    showStatus(Message.substring(0, place));");
  code.Add("    if (place >= Message.length) {");
  code.Add("      place = 1;");
  code.Add("      later(scrollOut, 300);");
  code.Add("    } else {");
  code.Add("      place++;");
  code.Add("      later(scrollIn, 50);");
  code.Add("    }");
  code.Add("  }");
  code.Add("  function scrollOut() {");
  code.Add("    showStatus(Message.substring(place, Message.length));");
  code.Add("    if (place >= Message.length) {");
  code.Add("      place = 1;");
  code.Add("      later(scrollIn, 100);");
  code.Add("    } else {");
  code.Add("      place++;");
  code.Add("      later(scrollOut, 50);");
  code.Add("    }");
  code.Add("  }");
  // Called after every change of state. It cancels the pending step when the text must stand
  // still, and otherwise starts one only if none is pending, so two chains never run at once.
  // Resuming waits the full delay again: paused 200 ms into the 300 ms hold, the text holds
  // another 300.
  code.Add("  function update() {");
  code.Add("    var still = paused || lessMotion.matches || document.hidden;");
  code.Add("    button.hidden = lessMotion.matches;");
  code.Add("    button.textContent = paused ? \"Resume\" : \"Pause\";");
  code.Add("    button.setAttribute(\"aria-label\", button.textContent + \" the status line\");");
  code.Add("    if (still && timer) {");
  code.Add("      window.clearTimeout(timer);");
  code.Add("      timer = 0;");
  code.Add("    }");
  code.Add("    if (lessMotion.matches) showStatus(Message);");
  code.Add("    else if (!still && !timer && delay) later(next, delay);");
  code.Add("    else if (!still && !timer) next();");
  code.Add("  }");
  // The script runs in the HEAD, before document.body exists, so the line is built on load.
  code.Add("  window.addEventListener(\"load\", function () {");
  code.Add("    var statusLine = document.createElement(\"div\");");
  code.Add("    var room = document.createElement(\"div\");");
  code.Add(
      "    // The line is a landmark of its own, so that screen readers find it; the page scrolls");
  code.Add("    // what takes the focus into view above it.");
  code.Add("    statusLine.setAttribute(\"role\", \"region\");");
  code.Add("    statusLine.setAttribute(\"aria-label\", \"Status line\");");
  code.Add(
      "    statusLine.style.cssText = \"position: fixed; left: 0; right: 0; bottom: 0; "
      "z-index: 2147483647; \" +");
  code.Add(
      "      \"display: flex; align-items: center; gap: 6px; box-sizing: border-box; "
      "height: 32px; \" +");
  code.Add(
      "      \"padding: 0 6px; font: 12px/16px sans-serif; color: #000; background: #f0f0f0; \" +");
  code.Add("      \"border-top: 1px solid #a0a0a0\";");
  // pre keeps blanks at the cut edge of the sliding text; min-width 0 lets a long text be clipped
  // instead of pushing the button out.
  code.Add(
      "    statusText.style.cssText = \"flex: 1; min-width: 0; overflow: hidden; "
      "white-space: pre\";");
  code.Add("    button.type = \"button\";");
  code.Add(
      "    button.style.cssText = \"min-width: 24px; height: 24px; margin: 0; padding: 0 6px; \" "
      "+");
  code.Add("      \"font: 12px/16px sans-serif\";");
  code.Add("    button.addEventListener(\"click\", function () {");
  code.Add("      paused = !paused;");
  code.Add("      update();");
  code.Add("    });");
  // Same height as the fixed line, border included; change this, the scroll padding and the line's
  // height together.
  code.Add("    room.style.height = \"32px\";");
  code.Add("    document.documentElement.style.scrollPaddingBottom = \"32px\";");
  code.Add("    statusLine.appendChild(statusText);");
  code.Add("    statusLine.appendChild(button);");
  code.Add("    document.body.appendChild(room);");
  code.Add("    document.body.appendChild(statusLine);");
  code.Add("    lessMotion.addEventListener(\"change\", update);");
  code.Add("    document.addEventListener(\"visibilitychange\", update);");
  // Starts the first step at once, or leaves it to a later update() if the page is still hidden.
  code.Add("    update();");
  code.Add("  });");
  code.Add("})();");
  code.Add("</script>");
}

}  // namespace

// The policy names the SHA-256 of the script's text, so the form is written through a callback
// into the listing that addWithPolicy hands it, not straight into code.
void GenerateWriteAndSlideToday(const Values& values, Listing& code) {
  addWithPolicy(code, [&](Listing& form) { addWriteAndSlideToday(values, form); });
}
