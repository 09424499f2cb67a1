#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {
namespace {

struct Browser {
  const char* desktopName;  // how the desktop's default names it
  const char* program;
};

// Browsers that open a file in a new window when given --new-window, in order of preference.
constexpr Browser kBrowsers[] = {
    {"firefox", "firefox"},      {"firefox", "firefox-esr"},
    {"chromium", "chromium"},    {"chromium", "chromium-browser"},
    {"chrome", "google-chrome"}, {"chrome", "google-chrome-stable"},
};

// The desktop's default web browser as its desktop file names it ("firefox-esr.desktop"), or
// empty. xdg-settings answers at once; it is given a second at most.
QString defaultBrowserName() {
  const QString settings = QStandardPaths::findExecutable("xdg-settings");
  if (settings.isEmpty()) return QString();
  QProcess query;
  query.start(settings, {"get", "default-web-browser"});
  if (!query.waitForFinished(1000)) {
    query.kill();
    query.waitForFinished(100);
    return QString();
  }
  return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed().toLower();
}

QString newWindowBrowser() {
  const QString preferred = defaultBrowserName();
  if (!preferred.isEmpty())
    for (const Browser& browser : kBrowsers)
      if (preferred.contains(browser.desktopName)) {
        const QString found = QStandardPaths::findExecutable(browser.program);
        if (!found.isEmpty()) return found;
      }
  for (const Browser& browser : kBrowsers) {
    const QString found = QStandardPaths::findExecutable(browser.program);
    if (!found.isEmpty()) return found;
  }
  return QString();
}

}  // namespace

QString programFolder() {
  // The real file, symlinks resolved, so a launcher elsewhere previews beside the program.
  const QFileInfo executable(
      QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
  return QDir::toNativeSeparators(executable.absolutePath()) + QDir::separator();
}

void openInBrowser(const QString& path) {
  const QString explorer = QStandardPaths::findExecutable("iexplore.exe");
  if (!explorer.isEmpty()) {
    QProcess::startDetached(explorer, {"-new", path});
    return;
  }
  const QString browser = newWindowBrowser();
  if (!browser.isEmpty()) {
    QProcess::startDetached(browser, {"--new-window", path});
    return;
  }
  const QString opener = QStandardPaths::findExecutable("xdg-open");
  if (!opener.isEmpty()) QProcess::startDetached(opener, {path});
}

}  // namespace platform
