#include "scripts/JavaCode.h"

#include "forms/Main.h"
#include "forms/source.h"

const std::array<ScriptEntry, 12>& Catalogue() {
  using F = TForm2;
  static const std::array<ScriptEntry, 12> entries = {{
      {0, "Dynamic Title Bar", &F::Panel1, GenerateDynamicTitleBar, &F::Button2, &F::Button1, true,
       "preview.html"},
      {1, "Week Day Image", &F::Panel2, nullptr, &F::Button3, &F::Button4, true,
       "images/preview.html"},
      {2, "Date and Time Stamp", &F::Panel3, nullptr, &F::Button6, &F::Button5, true,
       "preview.html"},
      {3, "No Right Click", &F::Panel4, nullptr, &F::Button8, &F::Button7, true, "preview.html"},
      {4, "Expanding Window", &F::Panel5, nullptr, &F::Button10, &F::Button9, true, "preview.html"},
      {5, "Random Page", &F::Panel6, nullptr, &F::Button12, &F::Button11, true, "preview.html"},
      {6, "Browser Information", &F::Panel7, nullptr, &F::Button14, &F::Button13, true,
       "preview.html"},
      {7, "Referrer", &F::Panel8, nullptr, &F::Button16, &F::Button15, false, "preview.html"},
      {8, "Write and Slide", &F::Panel9, nullptr, &F::Button18, &F::Button17, true, "preview.html"},
      {9, "Confirm Entry", &F::Panel10, nullptr, &F::Button20, &F::Button19, true, "preview.html"},
      {10, "Welcome Cookie", &F::Panel11, nullptr, &F::Button22, &F::Button21, true,
       "preview.html"},
      {11, "Marquee", &F::Panel12, nullptr, &F::Button24, &F::Button23, true, "preview.html"},
  }};
  return entries;
}

void HideAllPanels() {
  for (const ScriptEntry& entry : Catalogue()) (Form2->*entry.panel)->setVisible(false);
}

void ShowSelectedPanel() {
  const QString selected = Form2->Scripts->selectedItemText();
  for (const ScriptEntry& entry : Catalogue())
    if (selected == entry.title) (Form2->*entry.panel)->setVisible(true);
}

void GenerateDynamicTitleBar() {
  const QString message1 = Form2->Edit1->Text();
  const QString message2 = Form2->Edit2->Text();
  const QString message3 = Form2->Edit3->Text();
  const QString message4 = Form2->Edit4->Text();
  const QString speed = QString::number(Form2->SpinEdit1->Value());

  platform::Strings& code = Form3->Memo1->Lines;
  code.Clear();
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
  code.Add("message[0] = \"" + message1 + "\";");
  code.Add("message[1] = \"" + message2 + "\";");
  code.Add("message[2] = \"" + message3 + "\";");
  code.Add("message[3] = \"" + message4 + "\";");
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
