// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripts/JavaCode.h"

#include <charconv>

#include "forms/Main.h"
#include "forms/source.h"
#include "scripts/Quoting.h"

const std::array<ScriptEntry, 12>& Catalogue() {
  using F = TForm2;
  // clang-format off
  static const std::array<ScriptEntry, 12> entries = {{
      // position, title, compatibility, panel, compatibility label, generator, today's generator,
      // Generate Code, Preview, preview enabled, file
      {0,  "Dynamic Title Bar",   "All Browsers",                &F::Panel1,  &F::Label2,  GenerateDynamicTitleBar,    nullptr,                         &F::Button2,  &F::Button1,  true,  "preview.html"},
      {1,  "Week Day Image",      "All Browsers",                &F::Panel2,  &F::Label7,  GenerateWeekDayImage,       nullptr,                         &F::Button3,  &F::Button4,  true,  "images/preview.html"},
      {2,  "Date and Time Stamp", "All Browsers",                &F::Panel3,  &F::Label11, GenerateDateTimeStamp,      nullptr,                         &F::Button6,  &F::Button5,  true,  "preview.html"},
      {3,  "No Right Click",      "Internet Explorer",           &F::Panel4,  &F::Label18, GenerateNoRightClick,       GenerateNoRightClickToday,       &F::Button8,  &F::Button7,  true,  "preview.html"},
      {4,  "Expanding Window",    "Best With Internet Explorer", &F::Panel5,  &F::Label22, GenerateExpandingWindow,    GenerateExpandingWindowToday,    &F::Button10, &F::Button9,  true,  "preview.html"},
      {5,  "Random Page",         "All Browsers",                &F::Panel6,  &F::Label27, GenerateRandomPage,         nullptr,                         &F::Button12, &F::Button11, true,  "preview.html"},
      {6,  "Browser Information", "All Browsers",                &F::Panel7,  &F::Label31, GenerateBrowserInformation, GenerateBrowserInformationToday, &F::Button14, &F::Button13, true,  "preview.html"},
      {7,  "Referrer",            "All Browsers",                &F::Panel8,  &F::Label34, GenerateReferrer,           nullptr,                         &F::Button16, &F::Button15, false, "preview.html"},
      {8,  "Write and Slide",     "All Browsers",                &F::Panel9,  &F::Label38, GenerateWriteAndSlide,      GenerateWriteAndSlideToday,      &F::Button18, &F::Button17, true,  "preview.html"},
      {9,  "Confirm Entry",       "All Browsers",                &F::Panel10, &F::Label42, GenerateConfirmEntry,       nullptr,                         &F::Button20, &F::Button19, true,  "preview.html"},
      {10, "Welcome Cookie",      "All Browsers",                &F::Panel11, &F::Label46, GenerateWelcomeCookie,      nullptr,                         &F::Button22, &F::Button21, true,  "preview.html"},
      {11, "Marquee",             "Best in Internet Explorer",   &F::Panel12, &F::Label49, GenerateMarquee,            GenerateMarqueeToday,            &F::Button24, &F::Button23, true,  "preview.html"},
  }};
  // clang-format on
  return entries;
}

Generator GeneratorFor(const ScriptEntry& entry, bool todaysBrowsers) {
  return todaysBrowsers && entry.todaysGenerator ? entry.todaysGenerator : entry.generator;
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

void GenerateWeekDayImage() {
  platform::Strings& code = Form3->Memo1->Lines;
  code.Clear();
  code.Add("<!-- TWO STEPS TO INSTALL WEEK DAY IMAGE:");
  code.Add("");
  code.Add("  1.  Copy the coding into the BODY of your HTML document");
  code.Add("");
  code.Add("STEP ONE: Paste this code into the BODY of your HTML document");
  code.Add("");
  code.Add("STEP TWO: Copy the images from images folder of this program, or");
  code.Add("use your own using the same naming scheme -->");
  code.Add("");
  code.Add("<BODY>");
  code.Add("");
  code.Add("<SCRIPT LANGUAGE=\"JavaScript\">");
  code.Add("");
  code.Add("<!-- Begin");
  code.Add("today = new Date();");
  code.Add("day = today.getDay();");
  code.Add("arday = new Array(\"sunday.jpg\", \"monday.jpg\", \"tuesday.jpg\",");
  code.Add("\"wednesday.jpg\", \"thursday.jpg\", \"friday.jpg\", \"saturday.jpg\");");
  code.Add("");
  code.Add("document.write(\"<img src='\" + arday[day] + \"'>\");");
  code.Add("//  End -->");
  code.Add("</script>");
}

void GenerateDateTimeStamp() {
  // Each face is an attribute of the markup that a single-quoted JavaScript string writes.
  const QString dateFace = jsString(scriptedAttribute(Form2->ComboBox1->Text()), u'\'');
  const QString dateSize = QString::number(Form2->SpinEdit2->Value());
  const QString timeFace = jsString(scriptedAttribute(Form2->ComboBox2->Text()), u'\'');
  const QString timeSize = QString::number(Form2->SpinEdit3->Value());

  platform::Strings& code = Form3->Memo1->Lines;
  code.Clear();
  code.Add("<!-- ONE STEP TO INSTALL DATE & TIME STAMP:");
  code.Add("");
  code.Add("   1.  Paste the coding into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Copy this code into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<BODY>");
  code.Add("");
  code.Add("<CENTER>");
  code.Add("<SCRIPT LANGUAGE=\"JavaScript\">");
  code.Add("<!-- Begin");
  code.Add("Stamp = new Date();");
  code.Add("year = Stamp.getYear();");
  code.Add("if (year < 2000) year = year + 1900;");
  code.Add("document.write('<font size=\"" + dateSize + "\" face=\"" + dateFace +
           "\">' + (Stamp.getMonth() + 1) +\"/\"+Stamp.getDate()+ \"/\"+ year + '</font><BR>');");
  code.Add("var Hours;");
  code.Add("var Mins;");
  code.Add("var Time;");
  code.Add("Hours = Stamp.getHours();");
  code.Add("if (Hours >= 12) {");
  code.Add("Time = \" P.M.\";");
  code.Add("}");
  code.Add("else {");
  code.Add("Time = \" A.M.\";");
  code.Add("}");
  code.Add("if (Hours > 12) {");
  code.Add("Hours -= 12;");
  code.Add("}");
  code.Add("if (Hours == 0) {");
  code.Add("Hours = 12;");
  code.Add("}");
  code.Add("Mins = Stamp.getMinutes();");
  code.Add("if (Mins < 10) {");
  code.Add("Mins = \"0\" + Mins;");
  code.Add("}");
  code.Add("document.write('<font size=\"" + timeSize + "\" face=\"" + timeFace +
           "\">' + Hours + \":\" + Mins + Time + '</font>');");
  code.Add("// End -->");
  code.Add("</SCRIPT>");
  code.Add("</center>");
}

void GenerateNoRightClick() {
  const QString message = Form2->Edit5->Text();

  platform::Strings& code = Form3->Memo1->Lines;
  code.Clear();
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
  code.Add("(e.which == 3 || e.which == 2))");
  code.Add("return false;");
  code.Add("else if (navigator.appName == 'Microsoft Internet Explorer' &&");
  code.Add("(event.button == 2 || event.button == 3)) {");
  code.Add("alert(\"" + jsString(message) + "\");");
  code.Add("return false;");
  code.Add("}");
  code.Add("return true;");
  code.Add("}");
  code.Add("document.onmousedown=right;");
  code.Add("document.onmouseup=right;");
  code.Add("if (document.layers) window.captureEvents(Event.MOUSEDOWN);");
  code.Add("if (document.layers) window.captureEvents(Event.MOUSEUP);");
  code.Add("window.onmousedown=right;");
  code.Add("window.onmouseup=right;");
  code.Add("//  End -->");
  code.Add("</script>");
}

ExpandingLink ExpandingWindowLink() {
  const QString address = addressAsSent(Form2->Edit6->Text());
  return {htmlAttribute(address), htmlAttribute(jsString(address, u'\'')),
          htmlText(Form2->Edit7->Text(), QLatin1StringView("a"))};
}

void GenerateExpandingWindow() {
  const ExpandingLink link = ExpandingWindowLink();

  platform::Strings& code = Form3->Memo1->Lines;
  code.Clear();
  code.Add("<!-- TWO STEPS TO INSTALL EXPANDING WINDOW:");
  code.Add("");
  code.Add("  1.  Copy the coding into the HEAD of your HTML document");
  code.Add("  2.  Add the last code into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Paste this code into the HEAD of your HTML document  -->");
  code.Add("<HEAD>");
  code.Add("");
  code.Add("<SCRIPT LANGUAGE=\"JavaScript\">");
  code.Add("<!-- Begin");
  code.Add("function expandingWindow(website) {");
  code.Add("var heightspeed = 2; // vertical scrolling speed");
  code.Add("var widthspeed = 7;  // horizontal scrolling speed");
  code.Add("var leftdist = 0;    // distance to left edge of window");
  code.Add("var topdist = 0;     // distance to top edge of window");
  code.Add("if (document.all) {");
  code.Add("var winwidth = window.screen.availWidth - leftdist;");
  code.Add("var winheight = window.screen.availHeight - topdist;");
  code.Add(
      "var sizer = window.open(\"\", \"\", \"left=\" + leftdist + \",top=\" + topdist + "
      "\",width=1,height=1,scrollbars=yes\");");
  code.Add("for (sizeheight = 1; sizeheight < winheight; sizeheight += heightspeed) {");
  code.Add("sizer.resizeTo(\"1\", sizeheight);");
  code.Add("}");
  code.Add("for (sizewidth = 1; sizewidth < winwidth; sizewidth += widthspeed) {");
  code.Add("sizer.resizeTo(sizewidth, sizeheight);");
  code.Add("}");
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
  code.Add("<a href=\"" + link.href + "\" onClick=\"expandingWindow('" + link.onClickAddress +
           "');return false;\">" + link.text + "</a>");
}

void GenerateRandomPage() {
  const platform::LineViews list = Form2->Memo1->Lines.Views();
  // A line that is empty or holds only blanks names no page: as an address it would send the
  // visitor to the page itself, again and again.
  QList<QStringView> addresses;
  addresses.reserve(list.lines.size());
  for (QStringView line : list.lines)
    if (!line.trimmed().isEmpty()) addresses << line;
  // An empty list has no page to pick: every step that would pick one or leave the page is
  // guarded, so the visitor stays and the choosing loop never runs.
  const bool empty = addresses.isEmpty();
  const QString guard = empty ? "if (howMany >= 0) " : "";

  platform::Strings& code = Form3->Memo1->Lines;
  code.Clear();
  code.Add("<!-- ONE STEP TO INSTALL RANDOM PAGE:");
  code.Add("");
  code.Add("  1.  Copy the coding into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Paste this code into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<HEAD>");
  code.Add("");
  code.Add("<SCRIPT LANGUAGE=\"JavaScript\">");
  code.Add("<!-- Begin");
  code.Add("var howMany = " + QString::number(addresses.size() - 1) +
           ";  // max number of items listed below");
  code.Add("var page = new Array(howMany+1);");
  code.Add("");
  // Up to 10^6 lines and more: each is built straight into the listing, with no string of its
  // own for the number or the address.
  QString encoded, quoted;
  char number[24];
  for (qsizetype i = 0; i < addresses.size(); ++i) {
    const char* const end = std::to_chars(number, number + sizeof number, i).ptr;
    code.Add(QLatin1StringView("page[") + QLatin1StringView(number, end) +
             QLatin1StringView("]=\"") + jsString(addressAsSent(addresses[i], encoded), quoted) +
             QLatin1StringView("\";"));
  }
  code.Add("");
  code.Add("function rndnumber() {");
  code.Add("var randscript = -1;");
  code.Add("while (randscript < 0 || randscript > howMany || isNaN(randscript)) {");
  code.Add("randscript = parseInt(Math.random()*(howMany+1));");
  code.Add("}");
  code.Add("return randscript;");
  code.Add("}");
  code.Add(guard + "quo = rndnumber();");
  code.Add(guard + "quox = page[quo];");
  code.Add(guard + "window.location=(quox);");
  code.Add("// End -->");
  code.Add("</SCRIPT>");
  code.Add("</HEAD>");
}

void GenerateBrowserInformation() {
  platform::Strings& code = Form3->Memo1->Lines;
  code.Clear();
  code.Add("<!-- TWO STEPS TO INSTALL BROWSER INFORMATION:");
  code.Add("");
  code.Add("  1.  Copy the coding into the HEAD of your HTML document");
  code.Add("  2.  Add the last code into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Paste this code into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<HEAD>");
  code.Add("");
  code.Add("<SCRIPT LANGUAGE=\"JavaScript\">");
  code.Add("");
  code.Add("<!-- Begin");
  code.Add("var navName = navigator.appName ;");
  code.Add("var brVer = navigator.userAgent; var brNum; var reg = new RegExp('/');");
  code.Add("function verNumIE() {");
  code.Add("   var brVerId = brVer.indexOf('MSIE');");
  code.Add("   brNum = brVer.substr(brVerId,8);");
  code.Add("}");
  code.Add("function verNumOt() {");
  code.Add("   var brVerId = brVer.search(reg);");
  code.Add("   brNum = brVer.substring(brVerId+1);");
  code.Add("}");
  code.Add("//  End -->");
  code.Add("</script>");
  code.Add("");
  code.Add("</HEAD>");
  code.Add("");
  code.Add("<!-- STEP TWO: Copy this code into the BODY of your HTML document  -->");
  code.Add("");
  code.Add("<BODY>");
  code.Add("");
  code.Add("<SCRIPT LANGUAGE=\"JavaScript\">");
  code.Add("");
  code.Add("<!-- Begin");
  code.Add("if (navigator.appName == 'Microsoft Internet Explorer') {");
  code.Add("  verNumIE() ;");
  code.Add("} else {");
  code.Add("  verNumOt() ;");
  code.Add("}");
  AddBrowserInformationTable(code);
  code.Add("//  End -->");
  code.Add("</script>");
}

void AddBrowserInformationTable(platform::Strings& code) {
  code.Add("document.write(\"<CENTER>\");");
  code.Add("document.write(\"<TABLE BORDER=2>\");");
  code.Add("document.write(\"<CAPTION Align=Top><b>Your Browser Informations</b></CAPTION>\");");
  code.Add("document.write(\"<Tr>\");");
  code.Add("document.write(\"<td bgcolor=#C0C0C0><b>Browser Name : </b></td>\");");
  code.Add("document.write(\"<td>\",navName,\"</td>\");");
  code.Add("document.write(\"</Tr>\");");
  code.Add("document.write(\"<Tr>\");");
  code.Add("document.write(\"<td bgcolor=#C0C0C0><b>Platform Name : </b></td>\");");
  code.Add("document.write(\"<td>\",navigator.platform,\"</td>\");");
  code.Add("document.write(\"</Tr>\");");
  code.Add("document.write(\"<Tr>\");");
  code.Add("document.write(\"<td bgcolor=#C0C0C0><b>Browser Version : </b></td>\");");
  code.Add("document.write(\"<td>\",brNum,\"</td>\");");
  code.Add("document.write(\"</Tr>\");");
  code.Add("document.write(\"<Tr>\");");
  code.Add("document.write(\"<td bgcolor=#C0C0C0><b>Is Java enabled ? : </b></td>\");");
  code.Add("if (navigator.javaEnabled() != true) {");
  code.Add("  java = \"No\" ;");
  code.Add("} else {");
  code.Add("  java = \"Yes\" ;");
  code.Add("}");
  code.Add("document.write(\"<td>\",java,\"</td>\");");
  code.Add("document.write(\"</Tr>\");");
  code.Add("document.write(\"</TABLE>\");");
  code.Add("document.write(\"</CENTER>\");");
}

void GenerateReferrer() {
  platform::Strings& code = Form3->Memo1->Lines;
  code.Clear();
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
  code.Add(
      "document.write(document.referrer.replace(/&/g, \"&amp;\").replace(/</g, \"&lt;\")"
      ".replace(/>/g, \"&gt;\").replace(/\"/g, \"&quot;\"));");
  code.Add("}");
  code.Add("// End -->");
  code.Add("</SCRIPT>");
}

void GenerateWriteAndSlide() {
  const QString message = Form2->Edit8->Text();

  platform::Strings& code = Form3->Memo1->Lines;
  code.Clear();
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

void GenerateConfirmEntry() {
  const QString question = Form2->Edit9->Text();

  platform::Strings& code = Form3->Memo1->Lines;
  code.Clear();
  code.Add("<!-- ONE STEP TO INSTALL CONFIRM ENTRY:");
  code.Add("");
  code.Add("   1. Copy the coding into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<!-- STEP ONE: Add this code into the HEAD of your HTML document  -->");
  code.Add("<SCRIPT LANGUAGE=\"JavaScript\">");
  code.Add("");
  code.Add("<!-- Begin");
  code.Add("var agree=confirm(\"" + jsString(question) + "\");");
  code.Add("if (agree)");
  code.Add("document.write(\"\");");
  code.Add("else");
  code.Add("history.go(-1);");
  code.Add("// End -->");
  code.Add("</SCRIPT>");
}

void GenerateWelcomeCookie() {
  platform::Strings& code = Form3->Memo1->Lines;
  code.Clear();
  code.Add("<!-- ONE STEP TO INSTALL WELCOME COOKIE:");
  code.Add("");
  code.Add("   1. Copy the coding into the HEAD of your HTML document  -->");
  code.Add("");
  code.Add("<script language=\"javascript\">");
  code.Add("<!--");
  code.Add("readCookie();");
  code.Add("");
  code.Add("function readCookie() {");
  code.Add("     if (document.cookie == \"\") {");
  code.Add("        writeCookie();");
  code.Add("        alertMessage();");
  code.Add("     } else {");
  code.Add("        var the_cookie = document.cookie;");
  code.Add("        the_cookie = unescape(the_cookie);");
  code.Add("        the_cookie_split = the_cookie.split(\";\");");
  code.Add("        for (loop = 0; loop < the_cookie_split.length; loop++) {");
  code.Add("                var part_of_split = the_cookie_split[loop];");
  code.Add("                var find_name = part_of_split.indexOf(\"nfti_date\");");
  code.Add("                if (find_name != -1) {");
  code.Add("                        break;");
  code.Add("                } // Close if");
  code.Add("        } // Close for");
  code.Add("        if (find_name == -1) {");
  code.Add("                writeCookie();");
  code.Add("        } else {");
  code.Add("                var date_split = part_of_split.split(\"=\");");
  code.Add("                var last = date_split[1];");
  code.Add("                last = fixTheDate(last);");
  code.Add("                alert(\"Welcome, Your last visit was on: \" + last);");
  code.Add("                writeCookie();");
  code.Add("        } // Close if (find_name==-1)");
  code.Add("      }");
  code.Add("} // Close function readCookie()");
  code.Add("");
  code.Add("function writeCookie() {");
  code.Add("     var today = new Date();");
  // The cookie lives a year from each visit, so returning visitors are recognised.
  code.Add("     var the_date = new Date(today.getTime() + 365 * 24 * 60 * 60 * 1000);");
  code.Add("     var the_cookie_date = the_date.toGMTString();");
  code.Add("     var the_cookie = \"nfti_date=\" + escape(today);");
  code.Add("     var the_cookie = the_cookie + \";expires=\" + the_cookie_date;");
  code.Add("     document.cookie = the_cookie;");
  code.Add("}");
  code.Add("");
  code.Add("function alertMessage(){");
  code.Add("     alert(\"Welcome, This is your first visit here.\");");
  code.Add("}");
  code.Add("");
  code.Add("function fixTheDate(date) {");
  // Today's browsers write the year as the fourth field ("Tue Dec 22 2026 03:22:40 GMT+0000
  // (...)"); it moves behind the time zone, where older browsers wrote it, so both read alike.
  code.Add(
      "     var split = date.replace(/^(\\S+ \\S+ \\S+) (\\d+) (\\S+) (\\S+).*$/, \"$1 $3 $4 "
      "$2\").split(\" \");");
  code.Add("     var fix_the_time = split[3].split(\":\");");
  code.Add("     var hours = fix_the_time[0];");
  code.Add("     if (hours >= 12) {");
  code.Add("        var ampm = \"PM\";");
  code.Add("     } else {");
  code.Add("        var ampm = \"AM\";");
  code.Add("     }");
  code.Add("     if (hours > 12) {");
  code.Add("        hours = hours - 12;");
  code.Add("     }");
  code.Add("     var new_time = hours + \":\" + fix_the_time[1] + \" \" + ampm;");
  code.Add(
      "     var new_date = split[0] + \" \" + split[1] + \", \" + split[2] + \" at \" + "
      "new_time + \", \" + split[5];");
  code.Add("     return new_date;");
  code.Add("}");
  code.Add("//-->");
  code.Add("</script>");
}

void GenerateMarquee() {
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
  code.Add(MarqueeNoscriptCopy(message, size));
  code.Add("</NOSCRIPT>");
}

QString MarqueeNoscriptCopy(const QString& message, const QString& size) {
  return "<i><font size=" + size + ">" + htmlText(message, QLatin1StringView("noscript")) +
         "</font></i>";
}
