// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Marquee: a message floating back and forth across the page. Its classic form and its form for
// today's browsers, side by side.

#include "scripts/JavaCode.h"
#include "scripts/Markup.h"
#include "scripts/Placing.h"
#include "scripts/Quoting.h"

namespace {

// The classic copy for browsers without scripting: the message, as markup inside the NOSCRIPT
// element, in italics at the size.
QString marqueeNoscriptCopy(const QString& message, const QString& size) {
  // Naming the enclosing element makes a noscript end tag in the message come out as text, even
  // inside an attribute value or a comment, so the message cannot close the NOSCRIPT element
  // around it.
  return "<i><font size=" + size + ">" + htmlText(message, QLatin1StringView("noscript")) +
         "</font></i>";
}

// The installation comments that both forms begin with.
void addInstructions(Listing& code) {
  code.Add("<!-- ONE STEP TO INSTALL MARQUEE SCROLL:");
  code.Add("");
  code.Add("   1.  Paste the coding into the BODY of your HTML document  -->");
  code.Add("");
  // The form for today's browsers relies on how this line begins: addWithPolicy puts the policy
  // comment ahead of the first line starting with "<!-- STEP ". Reworded, the listing would lose
  // that comment.
  code.Add("<!-- STEP ONE: Copy this code into the BODY of your HTML document  -->");
  code.Add("");
}

}  // namespace

// The message goes out twice, each time under the rules of its place: as a JavaScript string that
// the script writes as markup, and as static markup for NOSCRIPT.
void GenerateMarquee(const Values& values, Listing& code) {
  const QString message = values["message"];
  const QString size = values["font-size"];

  addInstructions(code);
  code.Add("<BODY>");
  code.Add("");
  code.Add("<SCRIPT LANGUAGE=\"JavaScript\">");
  code.Add("");
  // JavaScript reads "<!--" as the start of a one-line comment, and a browser that knows no SCRIPT
  // element hides everything up to the closing mark. That mark needs its "//" so that it is not
  // read as code.
  code.Add("<!-- Begin");
  // Balancing comes first, so that the end tags it adds are escaped too: <b>Hi becomes <b>Hi</b>,
  // then <b>Hi<\/b> within the string.
  code.Add("mesg = \"" + jsString(balancedMarkup(message)) + "\";");  // written as markup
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

namespace {

// The order of the elements matters: the template stands directly before the script, which finds
// it as its previous sibling, and the noscript copy follows for browsers that run no script.
void addMarqueeToday(const Values& values, Listing& code) {
  const QString message = values["message"];
  // The size comes out as one of a fixed set of CSS keywords, so the style needs no quoting in the
  // script string or the attribute below; "+2" gives x-large.
  const QString style = "font-size: " + cssFontSize(values["font-size"]);

  addInstructions(code);
  // The empty comment after the message ends any comment the message leaves open, which would
  // otherwise take the rest of the snippet with it.
  code.Add("<template data-marquee-message>" + htmlText(message, QLatin1StringView("template")) +
           "<!----></template>");
  // This line and the closing one must stay bare tags on lines of their own, since addWithPolicy
  // finds the text to hash by comparing whole lines.
  code.Add("<script>");
  code.Add(
      "// The message floats back and forth in a line of its own, first away from the side its");
  code.Add(
      "// text starts on (from the left on a left-to-right page), at about 70 pixels a second;");
  code.Add(
      "// the line clips it, so no message widens the page. It pauses while the pointer is on");
  code.Add("// it or the focus is in it, and its button pauses and resumes it. For a visitor who");
  code.Add("// asks for less motion it stands still, wrapped to the line's width. The message is");
  code.Add("// the markup of the template above, copied.");
  code.Add("(function () {");
  // currentScript is set only while the script first runs, so it is read here and not in a
  // callback. An element put between the template and the script would be taken for the message.
  code.Add("  var source = document.currentScript.previousElementSibling;");
  code.Add("  var marquee = document.createElement(\"div\");");
  code.Add("  var line = document.createElement(\"div\");");
  code.Add("  var text = document.createElement(\"i\");");
  code.Add("  var button = document.createElement(\"button\");");
  code.Add("  marquee.setAttribute(\"data-marquee\", \"\");");
  code.Add("  marquee.style.cssText = \"display: flex; align-items: center; gap: 0.5em\";");
  // The line takes the width the button leaves and may be narrower than its content, so its
  // clientWidth measures the space there is and not the message.
  code.Add("  line.style.cssText = \"flex: 1; min-width: 0; overflow: hidden\";");
  // A transform has no effect on a plain inline element; inline-block lets the text move and gives
  // it a width of its own to measure.
  code.Add("  text.style.cssText = \"display: inline-block; " + style + "\";");
  code.Add("  var copy = source.content.cloneNode(true);");
  code.Add(
      "  // Markup copied from a template runs no script, as markup given to innerHTML would not.");
  code.Add("  copy.querySelectorAll(\"script\").forEach(function (script) { script.remove(); });");
  code.Add("  text.appendChild(copy);");
  // Without a type, a button inside a form would submit it.
  code.Add("  button.type = \"button\";");
  code.Add(
      "  button.style.cssText = \"min-width: 24px; min-height: 24px; margin: 0; flex: none\";");
  code.Add("  line.appendChild(text);");
  code.Add("  marquee.appendChild(line);");
  code.Add("  marquee.appendChild(button);");
  code.Add("  var lessMotion = window.matchMedia(\"(prefers-reduced-motion: reduce)\");");
  // Separate flags keep the reasons to pause apart: the pointer leaving the line does not undo a
  // click on Pause.
  code.Add("  var paused = false, pointed = false, focused = false;");
  code.Add("  var animation = null;");
  // Every listener ends here. The state is worked out afresh from the flags and the current
  // widths, so it can run any number of times and in any order.
  code.Add("  function update() {");
  code.Add("    button.hidden = lessMotion.matches;");
  code.Add("    button.textContent = paused ? \"Resume\" : \"Pause\";");
  code.Add(
      "    button.setAttribute(\"aria-label\", button.textContent + \" the scrolling message\");");
  // This is set before the widths are read below, because wrapping changes the message's
  // offsetWidth.
  code.Add("    text.style.whiteSpace = lessMotion.matches ? \"normal\" : \"nowrap\";");
  code.Add("    if (lessMotion.matches) {");
  // Cancelling takes the shift away, so the text returns to its starting place; the null makes a
  // later change of preference build a new animation.
  code.Add("      if (animation) animation.cancel();");
  code.Add("      animation = null;");
  code.Add("      return;");
  code.Add("    }");
  code.Add("    // A message wider than its line floats the other way, so that all of it is seen.");
  // With a line of 600 pixels and a message of 200, room is 400 and the text moves right by 400.
  // With a message of 900, room is -300 and it moves left until its end shows. Right-to-left pages
  // turn the sign round.
  code.Add("    var room = line.clientWidth - text.offsetWidth;");
  code.Add("    var shift = getComputedStyle(line).direction === \"rtl\" ? -room : room;");
  code.Add(
      "    var frames = [{ transform: \"none\" }, { transform: \"translateX(\" + shift + \"px)\" "
      "}];");
  // A room of 400 takes about 5714 ms. The floor of 70 pixels keeps a message that just fits, with
  // a room near 0, at one second and not at a duration of zero.
  code.Add("    var duration = Math.max(Math.abs(room), 70) / 70 * 1000;");
  code.Add("    if (animation) {");
  // Changing the running animation keeps its current time, where a new one would start over at
  // each resize.
  code.Add("      animation.effect.setKeyframes(frames);");
  code.Add("      animation.effect.updateTiming({ duration: duration });");
  code.Add("    } else {");
  code.Add(
      "      animation = text.animate(frames, "
      "{ duration: duration, direction: \"alternate\", iterations: Infinity });");
  code.Add("    }");
  // A new animation starts playing by itself, so this also stops one created while a reason to
  // pause holds.
  code.Add("    if (paused || pointed || focused || document.hidden) animation.pause();");
  code.Add("    else animation.play();");
  code.Add("  }");
  code.Add("  function when(target, event, change) {");
  // The flag changes before update reads it.
  code.Add("    target.addEventListener(event, function (e) { change(e); update(); });");
  code.Add("  }");
  code.Add("  when(button, \"click\", function () { paused = !paused; });");
  // Pointer and focus are watched on the line and not on the whole marquee; otherwise the focus
  // left on the button after a click on Resume would hold the message still.
  code.Add("  when(line, \"mouseenter\", function () { pointed = true; });");
  code.Add("  when(line, \"mouseleave\", function () { pointed = false; });");
  code.Add("  when(line, \"focusin\", function () { focused = true; });");
  // relatedTarget is where the focus goes: moving between two links of the message keeps the flag
  // set, and null, when it goes nowhere, clears it.
  code.Add(
      "  when(line, \"focusout\", function (e) { focused = line.contains(e.relatedTarget); });");
  code.Add("  // Nothing moves while the page is hidden; it goes on where it stood once shown.");
  // No flag is needed here, as update reads document.hidden itself.
  code.Add("  when(document, \"visibilitychange\", function () {});");
  code.Add("  lessMotion.addEventListener(\"change\", update);");
  code.Add("  // The line's width and the message's own can change (a resized window, a font that");
  code.Add("  // arrives late): the distance follows.");
  code.Add("  if (window.ResizeObserver) {");
  code.Add("    var resized = new ResizeObserver(update);");
  // Moving the text by a transform does not change its size, so the animation does not set off the
  // observer.
  code.Add("    resized.observe(line);");
  code.Add("    resized.observe(text);");
  code.Add("  }");
  // The first update waits until the marquee is in the page, since both widths are 0 before that.
  addWhereTheScriptStands(code, "marquee", "update()");
  code.Add("})();");
  code.Add("</script>");
  code.Add("<noscript>");
  code.Add("<i style=\"" + style + "\">" + htmlText(message, QLatin1StringView("noscript")) +
           "</i>");
  code.Add("</noscript>");
}

}  // namespace

void GenerateMarqueeToday(const Values& values, Listing& code) {
  addWithPolicy(code, [&](Listing& form) { addMarqueeToday(values, form); });
}
