#include "platform/Application.h"

#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include "platform/Accessibility.h"
#include "platform/Dialogs.h"

namespace platform {
namespace {

QString applicationTitle;
QWidget* mainForm = nullptr;

void reportException(const std::exception& error) {
  showErrorBox(QString::fromStdString(error.what()));
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
    setStyle(classic);
    setPalette(classic->standardPalette());
  }
  // The main window's close handler ends the program; closing other windows only hides them.
  setQuitOnLastWindowClosed(false);
  installAccessibility();
}

QString Application::title() {
  return applicationTitle;
}
void Application::setTitle(const QString& title) {
  applicationTitle = title;
}

void Application::setMainForm(QWidget* form) {
  if (!mainForm) mainForm = form;
}

int Application::run() {
  if (mainForm) mainForm->show();
  return exec();
}

void Application::terminate() {
  QCoreApplication::exit(0);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    reportException(error);
  }
  return false;
}

void runHandler(const std::function<void()>& handler) {
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& error) {
    reportException(error);
  }
}

}  // namespace platform
