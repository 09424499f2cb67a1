// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Expanding Window: a link that opens its page in a window growing to fill the screen. Its classic
// form and its form for today's browsers, side by side.

#include "scripts/JavaCode.h"
#include "scripts/Placing.h"
#include "scripts/Quoting.h"

namespace {

// The link's values, each quoted for its place in the link.
struct ExpandingLink {
  QString href;            // the address as a page sends it, in the double-quoted href
  QString onClickAddress;  // the same as a single-quoted string in the double-quoted onclick
  QString text;            // the link's text, markup inside the a element
};

// Both forms take their link from here, so href and click lead to the same address.
ExpandingLink expandingWindowLink(const Values& values) {
  const QString address = addressAsSent(values["url"]);
  // The order of quoting mirrors how the browser reads an onclick: it undoes the HTML first and
  // then reads the JavaScript string. So the address is quoted for JavaScript first and for HTML
  // last.
  return {htmlAttribute(address), htmlAttribute(jsString(address, u'\'')),
          htmlText(values["link-text"], QLatin1StringView("a"))};
}

// The installation comments that both forms begin with.
void addInstructions(Listing& code) {
  code.Add("<!-- TWO STEPS TO INSTALL EXPANDING WINDOW:");
  code.Add("");
  code.Add("  1.  Copy the coding into the HEAD of your HTML document");
  code.Add("  2.  Add the last code into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Paste this code into the HEAD of your HTML document  -->");
}

}  // namespace

// The classic form grows the window in two plain loops within the click, then loads the page into
// it.
void GenerateExpandingWindow(const Values& values, Listing& code) {
  const ExpandingLink link = expandingWindowLink(values);

  addInstructions(code);
  code.Add("<HEAD>");
  code.Add("");
  code.Add("<SCRIPT LANGUAGE=\"JavaScript\">");
  code.Add("<!-- Begin");
  code.Add("function expandingWindow(website) {");
  code.Add("var heightspeed = 2; // vertical scrolling speed");
  code.Add("var widthspeed = 7;  // horizontal scrolling speed");
  code.Add("var leftdist = 0;    // distance to left edge of window");
  code.Add("var topdist = 0;     // distance to top edge of window");
  // Only browsers where document.all counts as true get the growing window; in the others the page
  // opens in the current one.
  code.Add("if (document.all) {");
  code.Add("var winwidth = window.screen.availWidth - leftdist;");
  code.Add("var winheight = window.screen.availHeight - topdist;");
  code.Add(
      "var sizer = window.open(\"\", \"\", \"left=\" + leftdist + \",top=\" + topdist + "
      "\",width=1,height=1,scrollbars=yes\");");
  // The loop leaves sizeheight at the first value not below the target, and the next loop uses it
  // as the full height. With 1040 available it runs 1, 3 and so on to 1039 and ends at 1041.
  code.Add("for (sizeheight = 1; sizeheight < winheight; sizeheight += heightspeed) {");
  code.Add("sizer.resizeTo(\"1\", sizeheight);");
  code.Add("}");
  code.Add("for (sizewidth = 1; sizewidth < winwidth; sizewidth += widthspeed) {");
  code.Add("sizer.resizeTo(sizewidth, sizeheight);");
  code.Add("}");
  // The address is set last, so the window stays blank while it grows.
  code.Add("sizer.location = website;");
  code.Add("}");
  code.Add("else");
  code.Add("window.location = website;");
  code.Add("}");
  code.Add("//  End -->");
  code.Add("</script>");
  code.Add("</Head>");
  code.Add("");
  code.Add("<!-- STEP TWO: Copy this code into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<BODY>");
  code.Add("");
  // Returning false keeps the browser from following href as well; href serves where scripts do
  // not run.
  code.Add("<a href=\"" + link.href + "\" onClick=\"expandingWindow('" + link.onClickAddress +
           "');return false;\">" + link.text + "</a>");
}

namespace {

void addExpandingWindowToday(const Values& values, Listing& code) {
  const ExpandingLink link = expandingWindowLink(values);

  addInstructions(code);
  code.Add("");
  code.Add("<script>");
  code.Add("// A click on a link marked data-expanding-window opens its page in a new window that");
  code.Add("// grows to fill the screen. Clicks with a modifier key or another button, which ask");
  code.Add("// for a tab or a window of the visitor's choosing, are left to the browser.");
  code.Add("(function () {");
  code.Add("  function expandingWindow(website) {");
  code.Add(
      "    var steps = 30;      // steps down, then as many across: about a second on any screen");
  code.Add("    var leftdist = 0;    // distance to left edge of window");
  code.Add("    var topdist = 0;     // distance to top edge of window");
  code.Add("    var winwidth = window.screen.availWidth - leftdist;");
  code.Add("    var winheight = window.screen.availHeight - topdist;");
  code.Add("    var heightspeed = Math.ceil(winheight / steps); // vertical growth per step");
  code.Add("    var widthspeed = Math.ceil(winwidth / steps);   // horizontal growth per step");
  code.Add(
      "    var sizer = window.open(\"\", \"\", \"left=\" + leftdist + \",top=\" + topdist + "
      "\",width=1,height=1,scrollbars=yes\");");
  code.Add("    if (!sizer) {");
  code.Add("      // The browser refused the new window (a popup blocker): the page opens here.");
  code.Add("      window.location = website;");
  code.Add("      return;");
  code.Add("    }");
  code.Add("    // The window grows a step at a time, from the smallest size the browser allows:");
  code.Add("    // down to the screen's height, then across to its width; then the page loads.");
  code.Add("    var sizeheight = 1;");
  code.Add("    var sizewidth = 1;");
  code.Add("    var waited = 0;");
  code.Add("    function grow() {");
  code.Add("      if (sizeheight < winheight) {");
  code.Add("        sizeheight = Math.min(sizeheight + heightspeed, winheight);");
  code.Add("        sizer.resizeTo(1, sizeheight);");
  code.Add("      } else if (sizewidth < winwidth) {");
  code.Add("        sizewidth = Math.min(sizewidth + widthspeed, winwidth);");
  code.Add("        sizer.resizeTo(sizewidth, sizeheight);");
  code.Add(
      "      } else if (sizer.outerWidth * 2 >= winwidth && sizer.outerHeight * 2 >= winheight) "
      "{");
  code.Add(
      "        // Grown, or opened at a size of the browser's choosing that is not small: the");
  code.Add("        // page loads there, cut off from this page, as a link to a new window would.");
  code.Add("        sizer.opener = null;");
  code.Add("        sizer.location = website;");
  code.Add("        return;");
  code.Add("      } else if (++waited > 30) {");
  code.Add("        // The browser keeps the window small (it lets no page resize windows): the");
  code.Add("        // page opens here instead.");
  code.Add("        sizer.close();");
  code.Add("        window.location = website;");
  code.Add("        return;");
  code.Add("      }");
  code.Add("      // The new window's own timer: it runs while that window is shown.");
  code.Add("      sizer.setTimeout(grow, 16);");
  code.Add("    }");
  code.Add("    grow();");
  code.Add("  }");
  code.Add("  document.addEventListener(\"click\", function (event) {");
  code.Add(
      "    var link = event.target.closest && event.target.closest(\"a[data-expanding-window]\");");
  code.Add(
      "    if (!link || event.button !== 0 || event.ctrlKey || event.shiftKey || event.metaKey ||");
  code.Add("        event.altKey) return;");
  code.Add("    event.preventDefault();");
  code.Add("    expandingWindow(link.href);");
  code.Add("  });");
  code.Add("})();");
  code.Add("</script>");
  code.Add("");
  code.Add("<!-- STEP TWO: Copy this code into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<a href=\"" + link.href + "\" data-expanding-window>" + link.text + "</a>");
}

}  // namespace

void GenerateExpandingWindowToday(const Values& values, Listing& code) {
  addWithPolicy(code, [&](Listing& form) { addExpandingWindowToday(values, form); });
}
