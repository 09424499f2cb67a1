// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scripts: the catalogue of the twelve page scripts, the panel switching of the main window
// and the generators. A generator takes nothing and returns nothing: it reads its own panel's
// controls on Form2 when it runs, clears the code listing Form3->Memo1->Lines and appends its
// snippet line by line. It neither shows a window nor writes a file.
//
// Five scripts also have today's form, for browsers that no longer run the classic one as its
// panel describes; the classic form stays the default, as pages written with it hold it.

#include <QString>
#include <array>

namespace platform {
class Button;
class Label;
class Panel;
class Strings;
}  // namespace platform
class TForm2;

using Generator = void (*)();

struct ScriptEntry {
  int position;  // index of the item in the chooser
  QString title;
  QString compatibility;  // where the classic form works
  platform::Panel* TForm2::*panel;
  platform::Label* TForm2::*compatibilityLabel;
  Generator generator;
  Generator todaysGenerator;  // null where the classic form works in today's browsers as well
  platform::Button* TForm2::*generateButton;
  platform::Button* TForm2::*previewButton;
  bool previewEnabled;
  QString previewFile;  // relative to the program's folder
};

// The twelve scripts in chooser order.
const std::array<ScriptEntry, 12>& Catalogue();

// The generator of the script's form for today's browsers or of its classic form.
Generator GeneratorFor(const ScriptEntry& entry, bool todaysBrowsers);

void HideAllPanels();
void ShowSelectedPanel();

void GenerateDynamicTitleBar();
void GenerateWeekDayImage();
void GenerateDateTimeStamp();
void GenerateNoRightClick();
void GenerateExpandingWindow();
void GenerateRandomPage();
void GenerateBrowserInformation();
void GenerateReferrer();
void GenerateWriteAndSlide();
void GenerateConfirmEntry();
void GenerateWelcomeCookie();
void GenerateMarquee();

void GenerateNoRightClickToday();
void GenerateExpandingWindowToday();
void GenerateBrowserInformationToday();
void GenerateWriteAndSlideToday();
void GenerateMarqueeToday();

// What both forms of a script write the same way.
// The lines of Browser Information's table.
void AddBrowserInformationTable(platform::Strings& code);
// Expanding Window's link values from its panel, each quoted for its place in the link.
struct ExpandingLink {
  QString href;            // the address as a page sends it, in the double-quoted href
  QString onClickAddress;  // the same as a single-quoted string in the double-quoted onclick
  QString text;            // the link's text, markup inside the a element
};
ExpandingLink ExpandingWindowLink();
// Marquee's copy for browsers without scripting: the message, as markup inside the NOSCRIPT
// element, in italics at the size.
QString MarqueeNoscriptCopy(const QString& message, const QString& size);
