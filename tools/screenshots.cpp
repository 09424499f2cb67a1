// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes pictures of the three windows, of every panel of the main window and of the save dialog
// (Qt's own where the desktop has none) on a folder of sample files, for a person to look at:
// nothing clipped, nothing overlapping; then of the main window's panels and the Source Code
// window right to left ("rtl-..."), mirrored. Run it under a real X server (xvfb-run).
//   screenshots OUTPUT_FOLDER

#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include "forms/Main.h"
#include "forms/Splash.h"
#include "forms/Windows.h"
#include "forms/source.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Translations.h"
#include "scripts/JavaCode.h"

namespace {

void save(QWidget* window, const QString& folder, const QString& name) {
  QApplication::processEvents();
  window->grab().save(QDir(folder).filePath(name + ".png"));
}

// Gives the control the focus and waits until it has it.
void focus(QWidget* control) {
  control->setFocus();
  for (QDeadlineTimer focused(1000); !focused.hasExpired() && !control->hasFocus();)
    QApplication::processEvents();
  QApplication::processEvents();
}

// Shows the save dialog on a folder holding a page, a text file and a folder, and takes its
// picture once the folder has been read and its columns fitted.
void saveDialog(const QString& folder) {
  QTemporaryDir samples;
  platform::writeFile(samples.filePath("index.html"), QByteArray(754321, 'x'));
  platform::writeFile(samples.filePath("notes.txt"), QByteArray(12345, 'x'));
  QDir(samples.path()).mkdir("images");
  platform::SaveDialog::setNextAnswer([&](QFileDialog& dialog) {
    dialog.setDirectory(samples.path());
    dialog.show();
    for (QDeadlineTimer settled(1500); !settled.hasExpired();) QApplication::processEvents();
    save(&dialog, folder, "save-dialog");
    return false;
  });
  Form3->saveToFileButton->click();
}

// Every panel of the main window, each chosen in turn.
void panels(const QString& folder, const QString& prefix) {
  for (const ScriptEntry& entry : Catalogue()) {
    Form2->Scripts->setCurrentIndex(entry.position);
    emit Form2->Scripts->activated(entry.position);
    save(Form2, folder, prefix + "main-" + ScriptId(entry));
  }
}

// The windows right to left: every panel, one with its check box ticked and the focus ring on
// its spin edit, and the Source Code window.
void rightToLeft(const QString& folder) {
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  panels(folder, "rtl-");
  const ScriptEntry& marquee = Catalogue()[11];
  Form2->Scripts->setCurrentIndex(marquee.position);
  emit Form2->Scripts->activated(marquee.position);
  platform::CheckBox* today = Form2->controlsOf(marquee).todayBox;
  today->click();
  Form2->activateWindow();
  Form2->setAttribute(Qt::WA_KeyboardFocusChange);
  focus(today);
  save(Form2, folder, "rtl-main-marquee-today");
  today->click();
  focus(Form2->controlsOf(marquee).inputs.last());
  save(Form2, folder, "rtl-main-marquee-size-focused");
  Form2->GenerateCodeClick(Catalogue()[0]);
  save(Form3, folder, "rtl-source-code");
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace

int main(int argc, char** argv) {
  platform::Application application(argc, argv);
  // In the user's language, as the program shows itself: LANGUAGE=de gives the German pictures.
  platform::installTranslations();
  const QString folder = argc > 1 ? argv[1] : ".";
  QDir().mkpath(folder);
  platform::Application::setTitle("Vantrel - Snippetron II");
  Form1 = new TForm1;
  Form1->allowHandOver(createWindows());

  QTimer::singleShot(300, [&] {
    save(Form1, folder, "splash");
    Form1->PictureClick();
    panels(folder, "");
    const ScriptEntry& expanding = Catalogue()[4];
    Form2->Scripts->setCurrentIndex(expanding.position);
    emit Form2->Scripts->activated(expanding.position);
    // Ticked, on a panel whose script has today's form, with the focus ring a Tab would bring;
    // then the ring on Generate Code.
    platform::CheckBox* today = Form2->controlsOf(expanding).todayBox;
    today->click();
    Form2->activateWindow();
    Form2->setAttribute(Qt::WA_KeyboardFocusChange);
    focus(today);
    save(Form2, folder, "main-expanding-window-today");
    focus(Form2->controlsOf(expanding).generateButton);
    save(Form2, folder, "main-expanding-window-generate-focused");
    today->click();
    Form2->Scripts->setCurrentIndex(0);
    emit Form2->Scripts->activated(0);
    Form2->GenerateCodeClick(Catalogue()[0]);
    save(Form3, folder, "source-code");
    // The listing with the focus, and a selection in it.
    Form3->activateWindow();
    focus(Form3->listing);
    Form3->listing->setSelection(2, 0, 4, 10);
    save(Form3, folder, "source-code-focused");
    saveDialog(folder);
    rightToLeft(folder);
    QCoreApplication::exit(0);
  });
  return application.run();
}
