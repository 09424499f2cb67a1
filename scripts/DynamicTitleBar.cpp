// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Dynamic Title Bar: four messages cycled through the browser's title bar behind a moving slide
// box.

#include "scripts/JavaCode.h"
#include "scripts/Placing.h"
#include "scripts/Quoting.h"

void GenerateDynamicTitleBar(const Values& values, Listing& code) {
  const QString message1 = values["message-1"];
  const QString message2 = values["message-2"];
  const QString message3 = values["message-3"];
  const QString message4 = values["message-4"];
  const QString speed = values["speed"];

  code.Add("<!-- ONE STEP TO INSTALL DYNAMIC TITLE BAR:");
  code.Add("");
  code.Add("  1.  Copy the coding into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Paste this code into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<HEAD>");
  code.Add("");
  code.Add("<SCRIPT LANGUAGE=\"JavaScript\">");
  code.Add("<!-- Begin");
  code.Add("var message = new Array();");
  code.Add("// Set your messages below -- follow the pattern.");
  code.Add("// To use more messages, just add on to the array.");
  code.Add("message[0] = \"" + jsString(message1) + "\";");
  code.Add("message[1] = \"" + jsString(message2) + "\";");
  code.Add("message[2] = \"" + jsString(message3) + "\";");
  code.Add("message[3] = \"" + jsString(message4) + "\";");
  code.Add("");
  code.Add("");
  code.Add("// Set the number of repetitions (how many times the arrow");
  code.Add("// cycle repeats with each message).");
  code.Add("var reps = 2;");
  code.Add("var speed = " + speed + ";  // Set the overall speed (larger number = slower action).");
  code.Add("");
  code.Add("// DO NOT EDIT BELOW THIS LINE.");
  code.Add("var p = message.length;");
  code.Add("var T = \"\";");
  code.Add("var C = 0;");
  code.Add("var mC = 0;");
  code.Add("var s = 0;");
  code.Add("var sT = null;");
  code.Add("if (reps < 1) reps = 1;");
  code.Add("function doTheThing() {");
  code.Add("T = message[mC];");
  code.Add("A();");
  code.Add("}");
  code.Add("function A() {");
  code.Add("s++;");
  code.Add("if (s > 8) s = 1;");
  code.Add("// you can fiddle with the patterns here...");
  code.Add("if (s == 1) document.title = '||||||====||| ' + T + ' -----';");
  code.Add("if (s == 2) document.title = '|||=|||===||| ' + T + ' -----';");
  code.Add("if (s == 3) document.title = '|||==|||==||| ' + T + ' -----';");
  code.Add("if (s == 4) document.title = '|||===|||=||| ' + T + ' -----';");
  code.Add("if (s == 5) document.title = '|||====|||||| ' + T + ' -----';");
  code.Add("if (s == 6) document.title = '|||===|||=||| ' + T + ' -----';");
  code.Add("if (s == 7) document.title = '|||==|||==||| ' + T + ' -----';");
  code.Add("if (s == 8) document.title = '|||=|||===||| ' + T + ' -----';");
  code.Add("if (C < (8 * reps)) {");
  code.Add("sT = setTimeout(\"A()\", speed);");
  code.Add("C++;");
  code.Add("}");
  code.Add("else {");
  code.Add("C = 0;");
  code.Add("s = 0;");
  code.Add("mC++;");
  code.Add("if(mC > p - 1) mC = 0;");
  code.Add("sT = null;");
  code.Add("doTheThing();");
  code.Add("   }");
  code.Add("}");
  code.Add("doTheThing();");
  code.Add("//  End -->");
  code.Add("</script>");
}

namespace {

void addDynamicTitleBarToday(const Values& values, Listing& code) {
  code.Add("<!-- ONE STEP TO INSTALL DYNAMIC TITLE BAR:");
  code.Add("");
  code.Add("  1.  Copy the coding into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Paste this code into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<script>");
  code.Add("// The title bar shows each message in turn behind a moving slide box, one step every");
  code.Add("// `speed` milliseconds, two passes of the box for each message.");
  code.Add("(function () {");
  code.Add("  var message = [];");
  code.Add("  // Set your messages below -- follow the pattern.");
  code.Add("  // To use more messages, just add on to the array.");
  code.Add("  message[0] = \"" + jsString(values["message-1"]) + "\";");
  code.Add("  message[1] = \"" + jsString(values["message-2"]) + "\";");
  code.Add("  message[2] = \"" + jsString(values["message-3"]) + "\";");
  code.Add("  message[3] = \"" + jsString(values["message-4"]) + "\";");
  code.Add("  var reps = 2;  // how many times the slide box passes with each message");
  code.Add("  var speed = " + values["speed"] +
           ";  // Set the overall speed (larger number = slower action).");
  code.Add("  var patterns = [\"||||||====||| \", \"|||=|||===||| \", \"|||==|||==||| \",");
  code.Add("                  \"|||===|||=||| \", \"|||====|||||| \", \"|||===|||=||| \",");
  code.Add("                  \"|||==|||==||| \", \"|||=|||===||| \"];");
  code.Add("  var shown = 0;  // the message on show");
  code.Add("  var steps = 0;  // steps taken for it");
  code.Add("  var timer = 0;");
  code.Add("  function step() {");
  code.Add("    timer = 0;");
  code.Add("    document.title = patterns[steps % 8] + message[shown] + \" -----\";");
  code.Add("    if (steps < 8 * reps) {");
  code.Add("      steps++;");
  code.Add("      timer = setTimeout(step, speed);");
  code.Add("    } else {");
  code.Add("      // The last step shows the first pattern again and hands over at once.");
  code.Add("      steps = 0;");
  code.Add("      shown = (shown + 1) % message.length;");
  code.Add("      step();");
  code.Add("    }");
  code.Add("  }");
  code.Add("  function stop() {");
  code.Add("    clearTimeout(timer);");
  code.Add("    timer = 0;");
  code.Add("  }");
  code.Add("  function resume() {");
  code.Add("    if (!timer) timer = setTimeout(step, speed);");
  code.Add("  }");
  addWhileHidden(code, "stop", "resume");
  code.Add("  step();");
  code.Add("  if (document.hidden) stop();");
  code.Add("})();");
  code.Add("</script>");
}

}  // namespace

void GenerateDynamicTitleBarToday(const Values& values, Listing& code) {
  addWithPolicy(code, [&](Listing& form) { addDynamicTitleBarToday(values, form); });
}
