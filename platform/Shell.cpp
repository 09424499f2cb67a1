// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Shell.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/Error.h"

extern char** environ;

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

// One way of opening the file: a program, the name it was looked for by, and the arguments that
// go before the path.
struct Opener {
  QString name;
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
// browser, and the desktop's opener. What was looked for and not found goes into the list.
QList<Opener> openers(QStringList* notFound) {
  QList<Opener> found;
  auto add = [&](const QString& name, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) {
      *notFound << name;
      return;
    }
    for (const Opener& earlier : found)
      if (earlier.program == program && earlier.arguments == arguments) return;
    found.append({name, program, arguments});
  };
  add("iexplore.exe", {"-new"});
  const QString preferred = defaultBrowserName();
  bool preferredFound = false;
  if (!preferred.isEmpty())
    for (const Browser& browser : kBrowsers)
      if (preferred.contains(QLatin1String(browser.desktopName)) &&
          !QStandardPaths::findExecutable(browser.program).isEmpty()) {
        add(browser.program, {"--new-window"});
        preferredFound = true;
      }
  //: One of the browsers in the list after "Not found:".
  if (!preferredFound)
    *notFound << QCoreApplication::translate("Shell", "the desktop's default browser");
  for (const char* alternative : {"x-www-browser", "sensible-browser"}) {
    const QString program = QStandardPaths::findExecutable(alternative);
    add(alternative, takesNewWindow(program) ? QStringList{"--new-window"} : QStringList{});
  }
  for (const Browser& browser : kBrowsers) add(browser.program, {"--new-window"});
  add("xdg-open", {});
  return found;
}

// How long a browser is watched before it counts as started: one that cannot open a window
// (Chromium as root, sensible-browser with no browser behind it) ends well within it.
constexpr int kWatchMs = 3000;
// How much of what a browser prints is kept, to tell why it did not start.
constexpr off_t kKeptOutput = 64 * 1024;

// A started browser, reaped whenever it ends, also long after the preview.
class Child : public QObject {
 public:
  explicit Child(pid_t pid) : QObject(QCoreApplication::instance()), pid_(pid) {
    const int watch = int(::syscall(SYS_pidfd_open, pid, 0));
    if (watch >= 0) {
      notifier_ = new QSocketNotifier(watch, QSocketNotifier::Read, this);
      connect(notifier_, &QSocketNotifier::activated, this, [this] { reap(); });
    } else {
      auto* poll = new QTimer(this);
      connect(poll, &QTimer::timeout, this, [this] { reap(); });
      poll->start(100);
    }
  }
  ~Child() override {
    if (notifier_) ::close(int(notifier_->socket()));
  }
  bool ended() const { return ended_; }
  int status() const { return status_; }
  // Runs the event loop (without the user's input) until the child ends or the time is up.
  // Once it ends after this, it deletes itself.
  void watch(int milliseconds) {
    QEventLoop loop;
    endedCallback_ = [&loop] { loop.quit(); };
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    if (!ended_) loop.exec(QEventLoop::ExcludeUserInputEvents);
    endedCallback_ = [this] { deleteLater(); };
  }

 private:
  pid_t pid_;
  QSocketNotifier* notifier_ = nullptr;
  bool ended_ = false;
  int status_ = 0;
  std::function<void()> endedCallback_;

  void reap() {
    if (ended_ || ::waitpid(pid_, &status_, WNOHANG) != pid_) return;
    ended_ = true;
    if (endedCallback_) endedCallback_();
  }
};

// The last line that the output holds, cut to a readable length.
QString lastLine(int output) {
  const off_t length = ::lseek(output, 0, SEEK_CUR);
  QByteArray bytes(qsizetype(std::clamp<off_t>(length, 0, kKeptOutput)), '\0');
  if (::pread(output, bytes.data(), bytes.size(), 0) != bytes.size()) return QString();
  const QStringList lines =
      QString::fromLocal8Bit(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (auto line = lines.rbegin(); line != lines.rend(); ++line)
    if (!line->trimmed().isEmpty()) return line->trimmed().left(200);
  return QString();
}

// Memory for the child's output of a fixed size: what it prints beyond that is lost, and it
// never grows however long the browser runs.
int outputBuffer() {
  const int fd = ::memfd_create("browser-output", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (fd < 0) return -1;
  if (::ftruncate(fd, kKeptOutput) != 0 ||
      ::fcntl(fd, F_ADD_SEALS, F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Starts the program in a session of its own, input from /dev/null and output into the buffer;
// its pid, or -1 with the reason in *error.
pid_t spawn(const QString& program, const QStringList& arguments, int output, int* error) {
  std::vector<QByteArray> words{QFile::encodeName(program)};
  for (const QString& argument : arguments) words.push_back(argument.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (output >= 0) {
    posix_spawn_file_actions_adddup2(&actions, output, 1);
    posix_spawn_file_actions_adddup2(&actions, output, 2);
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  *error = ::posix_spawn(&pid, argv.front(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return *error == 0 ? pid : -1;
}

// Starts one way of opening the file and watches it: empty when it started (it still runs, or
// it ended well), else what went wrong, with the last line it printed.
QString tryOpener(const Opener& opener, const QString& path) {
  const int output = outputBuffer();
  int error = 0;
  const pid_t pid = spawn(opener.program, QStringList(opener.arguments) << path, output, &error);
  if (pid < 0) {
    if (output >= 0) ::close(output);
    //: %1 is a browser's program, %2 the system's reason.
    return QCoreApplication::translate("Shell", "%1 could not be started: %2")
        .arg(opener.name, QString::fromLocal8Bit(std::strerror(error)));
  }
  auto* child = new Child(pid);
  const bool busy = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
  if (busy) QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
  child->watch(kWatchMs);
  if (busy) QGuiApplication::restoreOverrideCursor();
  const int status = child->ended() ? child->status() : 0;
  if (child->ended()) delete child;  // else it goes on, and is reaped when it ends
  const bool failedExit = WIFEXITED(status) && WEXITSTATUS(status) != 0;
  const bool signalled = WIFSIGNALED(status);
  const QString line = (failedExit || signalled) && output >= 0 ? lastLine(output) : QString();
  if (output >= 0) ::close(output);
  // Each outcome is one sentence, with or without the last line the program printed.
  //: %1 is a browser's program, %2 its exit status.
  if (failedExit && line.isEmpty())
    return QCoreApplication::translate("Shell", "%1 ended with status %2")
        .arg(opener.name, QString::number(WEXITSTATUS(status)));
  //: %1 is a browser's program, %2 its exit status, %3 the last line it printed.
  if (failedExit)
    return QCoreApplication::translate("Shell", "%1 ended with status %2: %3")
        .arg(opener.name, QString::number(WEXITSTATUS(status)), line);
  //: %1 is a browser's program, %2 the signal's number.
  if (signalled && line.isEmpty())
    return QCoreApplication::translate("Shell", "%1 was ended by signal %2")
        .arg(opener.name, QString::number(WTERMSIG(status)));
  //: %1 is a browser's program, %2 the signal's number, %3 the last line it printed.
  if (signalled)
    return QCoreApplication::translate("Shell", "%1 was ended by signal %2: %3")
        .arg(opener.name, QString::number(WTERMSIG(status)), line);
  return {};
}

}  // namespace

QString programFolder() {
  // The real file, symlinks resolved, so a launcher elsewhere previews beside the program.
  const QFileInfo executable(
      QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
  return QDir::toNativeSeparators(executable.absolutePath()) + QDir::separator();
}

void openInBrowser(const QString& path) {
  QStringList notFound, failed;
  for (const Opener& opener : openers(&notFound)) {
    const QString failure = tryOpener(opener, path);
    if (failure.isEmpty()) return;
    failed << failure;
  }
  //: %1 is the preview file; each line after it tells what one way of opening it gave.
  QString text =
      QCoreApplication::translate("Shell", "No web browser could open \"%1\".").arg(path);
  for (const QString& failure : failed) text += QLatin1Char('\n') + failure;
  //: %1 lists the browsers that are not installed, separated by commas.
  if (!notFound.isEmpty())
    text += QLatin1Char('\n') +
            QCoreApplication::translate("Shell", "Not found: %1.")
                .arg(notFound.join(QCoreApplication::translate(
                    "Shell", ", ", "separates the browsers in the list after \"Not found:\"")));
  throw Error(text);
}

}  // namespace platform
