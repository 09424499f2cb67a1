// Takes pictures of the three windows and of every panel of the main window, for a person to
// look at: nothing clipped, nothing overlapping. Run it under a real X server (xvfb-run).
//   screenshots OUTPUT_FOLDER

#include <QDir>
#include <QTimer>

#include "forms/Main.h"
#include "forms/Splash.h"
#include "forms/source.h"
#include "platform/Application.h"
#include "scripts/JavaCode.h"

namespace {

void save(QWidget* window, const QString& folder, const QString& name) {
  QApplication::processEvents();
  window->grab().save(QDir(folder).filePath(name + ".png"));
}

}  // namespace

int main(int argc, char** argv) {
  platform::Application application(argc, argv);
  const QString folder = argc > 1 ? argv[1] : ".";
  QDir().mkpath(folder);
  platform::Application::setTitle("Vantrel - Snippetron II");
  Form1 = new TForm1;
  Form2 = new TForm2;
  Form3 = new TForm3;

  QTimer::singleShot(300, [&] {
    save(Form1, folder, "splash");
    Form1->Image1Click();
    for (const ScriptEntry& entry : Catalogue()) {
      Form2->Scripts->setCurrentIndex(entry.position);
      emit Form2->Scripts->activated(entry.position);
      save(Form2, folder, QString("main-%1").arg(entry.position + 1, 2, 10, QChar('0')));
    }
    Form2->Scripts->setCurrentIndex(0);
    emit Form2->Scripts->activated(0);
    Form2->GenerateCodeClick(Catalogue()[0]);
    save(Form3, folder, "source-code");
    QCoreApplication::exit(0);
  });
  return application.run();
}
