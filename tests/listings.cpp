// Writes what the program's generators produce, as Save to File would, for the browser tests:
// every script at its panel's defaults as "<title in lower case, blanks as hyphens>.html", and
// the Random Page script with an empty address list as "random-page-empty.html".
//   listings OUTPUT_FOLDER

#include <QDir>

#include "forms/Main.h"
#include "forms/Splash.h"
#include "forms/source.h"
#include "platform/Application.h"
#include "scripts/JavaCode.h"

namespace {

void save(const QString& folder, const QString& name) {
  Form3->Memo1->Lines.SaveToFile(QDir(folder).filePath(name + ".html"));
}

}  // namespace

int main(int argc, char** argv) {
  platform::Application application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: listings OUTPUT_FOLDER\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  Form1 = new TForm1;
  Form2 = new TForm2;
  Form3 = new TForm3;
  for (const ScriptEntry& entry : Catalogue()) {
    entry.generator();
    save(folder, entry.title.toLower().replace(' ', '-'));
  }
  Form2->Memo1->setPlainText("");
  GenerateRandomPage();
  save(folder, "random-page-empty");
  return 0;
}
