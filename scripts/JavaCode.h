#pragma once
// The scripts: the catalogue of the twelve page scripts, the panel switching of the main window
// and the generators. A generator takes nothing and returns nothing: it reads its own panel's
// controls on Form2 when it runs, clears the code listing Form3->Memo1->Lines and appends its
// snippet line by line. It neither shows a window nor writes a file.

#include <QString>
#include <array>

namespace platform {
class Button;
class Panel;
}  // namespace platform
class TForm2;

struct ScriptEntry {
  int position;  // index of the item in the chooser
  QString title;
  platform::Panel* TForm2::*panel;
  void (*generator)();
  platform::Button* TForm2::*generateButton;
  platform::Button* TForm2::*previewButton;
  bool previewEnabled;
  QString previewFile;  // relative to the program's folder
};

// The twelve scripts in chooser order.
const std::array<ScriptEntry, 12>& Catalogue();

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
