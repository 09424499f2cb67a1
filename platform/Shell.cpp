// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/Error.h"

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

// One way of opening the file: a program and the arguments that go before the path.
struct Opener {
  QString program;
  QStringList arguments;
};

// Whether the program, links followed (Debian's alternatives are links), is one of the browsers
// that take --new-window.
bool takesNewWindow(const QString& program) {
  const QString name = QFileInfo(QFileInfo(program).canonicalFilePath()).fileName();
  for (const Browser& browser : kBrowsers)
    if (name == QLatin1String(browser.program)) return true;
  return false;
}

// The ways of opening a file that this system has, in the order they are tried: a program named
// like Internet Explorer, the desktop's default browser, Debian's choice of browser, any known
// browser, and the desktop's opener. Each candidate's name goes into the list of what was tried.
QList<Opener> openers(QStringList* tried) {
  QList<Opener> found;
  auto find = [&](const QString& name) {
    *tried << name;
    return QStandardPaths::findExecutable(name);
  };
  auto consider = [&](const QString& name, const QStringList& arguments) {
    const QString program = find(name);
    if (!program.isEmpty()) found.append({program, arguments});
  };
  consider("iexplore.exe", {"-new"});
  const QString preferred = defaultBrowserName();
  *tried << QStringLiteral("the desktop's default browser");
  if (!preferred.isEmpty())
    for (const Browser& browser : kBrowsers)
      if (preferred.contains(QLatin1String(browser.desktopName))) {
        const QString program = QStandardPaths::findExecutable(browser.program);
        if (!program.isEmpty()) found.append({program, {"--new-window"}});
      }
  for (const char* alternative : {"x-www-browser", "sensible-browser"}) {
    const QString program = find(alternative);
    if (!program.isEmpty())
      found.append(
          {program, takesNewWindow(program) ? QStringList{"--new-window"} : QStringList{}});
  }
  for (const Browser& browser : kBrowsers) consider(browser.program, {"--new-window"});
  consider("xdg-open", {});
  return found;
}

}  // namespace

QString programFolder() {
  // The real file, symlinks resolved, so a launcher elsewhere previews beside the program.
  const QFileInfo executable(
      QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
  return QDir::toNativeSeparators(executable.absolutePath()) + QDir::separator();
}

void openInBrowser(const QString& path) {
  QStringList tried;
  for (const Opener& opener : openers(&tried))
    if (QProcess::startDetached(opener.program, QStringList(opener.arguments) << path)) return;
  throw Error(QStringLiteral("No web browser was found to open \"%1\". Tried: %2.")
                  .arg(path, tried.join(QLatin1String(", "))));
}

}  // namespace platform
