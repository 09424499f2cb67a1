// Snippetron II: starts the application, creates its three windows in order and runs the loop.

#include "forms/Main.h"
#include "forms/Splash.h"
#include "forms/source.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
  platform::Application application(argc, argv);
  platform::Application::setTitle("Vantrel - Snippetron II");
  QIcon icon;
  for (const char* drawing : {":/icon.png", ":/icon@2x.png", ":/icon@3x.png"})
    icon.addFile(drawing);
  application.setWindowIcon(icon);
  Form1 = new TForm1;
  Form2 = new TForm2;
  Form3 = new TForm3;
  const int status = application.run();
  delete Form3;
  delete Form2;
  delete Form1;
  return status;
}
