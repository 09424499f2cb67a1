// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Dialogs.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <climits>
#include <deque>

#include "platform/Application.h"
#include "platform/Error.h"
#include "platform/FileNames.h"
#include "platform/Files.h"

namespace platform {
namespace {

// Qt's own dialog opens at this size, wider than its default; its columns then fit what they show.
constexpr QSize kDialogSize(760, 460);

std::function<void(const QString&)> errorBoxHook;
std::function<bool(const QString&)> questionHook;
std::deque<SaveDialog::Answer> nextSaveAnswers;

// Qt's own dialog sizes its columns for sample texts, which cuts real sizes, the MIME database's
// type names and dates short, and a keyboard user cannot widen a column. Once a folder is read,
// each column takes the width of what it shows and its title, and the dialog grows, up to the
// screen's width, until they all fit. The user may still resize both. The desktop's own dialog
// has no such table and is left alone.
class ColumnFitter : public QObject {
 public:
  explicit ColumnFitter(QFileDialog& dialog) : QObject(&dialog), dialog_(dialog) {
    dialog.installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    // Qt's own dialog builds its widgets when it is first shown.
    if (event->type() == QEvent::Show && !files_) attach();
    return false;
  }

 private:
  void attach() {
    files_ = dialog_.findChild<QTreeView*>();
    auto* model = dialog_.findChild<QFileSystemModel*>();
    if (!files_ || !model) return;
    connect(model, &QFileSystemModel::directoryLoaded, this, [this, model](const QString& path) {
      if (QDir(path) == QDir(model->rootPath())) fitSoon();
    });
    fitSoon();  // a folder read before may already be there
  }

  void fitSoon() {
    QTimer::singleShot(0, this, [this] { fit(); });
  }

  void fit() {
    QHeaderView* header = files_->header();
    const QAbstractItemView* view = files_;  // where sizeHintForColumn is public
    int needed = 0;
    for (int column = 0; column < header->count(); ++column) {
      if (header->isSectionHidden(column)) continue;
      const int width = std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column));
      header->resizeSection(column, width);
      needed += width;
    }
    const int shortBy = needed - header->viewport()->width();
    if (shortBy <= 0) return;
    const int widest = dialog_.screen() ? dialog_.screen()->availableGeometry().width() : INT_MAX;
    dialog_.resize(std::min(dialog_.width() + shortBy, widest), dialog_.height());
  }

  QFileDialog& dialog_;
  QTreeView* files_ = nullptr;
};

bool showModal(QFileDialog& dialog) {
  if (nextSaveAnswers.empty()) return dialog.exec() == QDialog::Accepted;
  const SaveDialog::Answer answer = std::move(nextSaveAnswers.front());
  nextSaveAnswers.pop_front();
  return answer(dialog);
}

// A dangling symlink counts: saving there creates the file it points to.
bool exists(const QString& file) {
  struct stat status;
  return ::lstat(bytesOfName(file).constData(), &status) == 0;
}

// The names in the folder that show as the given one, each as its bytes.
QByteArrayList namesShownAs(const QByteArray& folder, const QString& shown) {
  QByteArrayList names;
  DIR* entries = ::opendir(folder.isEmpty() ? "." : folder.constData());
  if (!entries) return names;
  while (const dirent* entry = ::readdir(entries))
    if (QString::fromUtf8(entry->d_name) == shown) names << QByteArray(entry->d_name);
  ::closedir(entries);
  return names;
}

// The file that the chosen path names. Qt's dialogs show a name that is not UTF-8 with U+FFFD in
// place of its bytes, and give it back so, which would name another file or none. Each part of
// the path that holds U+FFFD is matched with the real names in its folder: where one shows so,
// it is the one; where several do, which was chosen cannot be told, and nothing is guessed.
QString realFile(const QString& chosen) {
  if (!chosen.contains(QChar::ReplacementCharacter)) return chosen;
  QByteArray path;
  const QStringList parts = chosen.split(QLatin1Char('/'));
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i > 0) path += '/';
    const QString& part = parts[i];
    const QByteArrayList names =
        part.contains(QChar::ReplacementCharacter) ? namesShownAs(path, part) : QByteArrayList{};
    if (names.size() > 1)
      //: %1 is the name the user chose, %2 the name two files of the folder show as.
      throw Error(QCoreApplication::translate(
                      "Files",
                      "Cannot create file \"%1\". More than one file in its folder shows as "
                      "\"%2\" (their names are not UTF-8), so which one you chose cannot be "
                      "told; nothing was written.")
                      .arg(chosen, part));
    path += names.size() == 1 ? names.first() : bytesOfName(part);
  }
  return nameFromBytes(path);
}

// The question before a file is replaced, one message for each way it will be written: where it
// is written in place, it says so, as a failure midway then leaves it incomplete.
QString replaceQuestion(const QString& file) {
  const QString name = shownName(QFileInfo(file).fileName());
  switch (writesInPlace(file)) {
    case InPlace::No:
      break;
    case InPlace::FolderTakesNoNewFile:
      //: %1 is the name of the file.
      return QCoreApplication::translate(
                 "Dialogs",
                 "%1 already exists.\nDo you want to replace it?\n\nIts folder does not let you "
                 "create files, so it will be written in place: if saving fails midway, the file "
                 "is left incomplete.")
          .arg(name);
    case InPlace::OtherNames:
      //: %1 is the name of the file.
      return QCoreApplication::translate(
                 "Dialogs",
                 "%1 already exists.\nDo you want to replace it?\n\nIt has other names (hard "
                 "links), which go on naming it only if it is written in place: if saving fails "
                 "midway, the file is left incomplete.")
          .arg(name);
  }
  //: %1 is the name of the file.
  return QCoreApplication::translate("Dialogs", "%1 already exists.\nDo you want to replace it?")
      .arg(name);
}

}  // namespace

void showErrorBox(const QString& text) {
  if (errorBoxHook) {
    errorBoxHook(text);
    return;
  }
  QMessageBox box(QMessageBox::Critical, Application::title(), text, QMessageBox::Ok);
  box.exec();
}

void setErrorBoxHook(std::function<void(const QString&)> hook) {
  errorBoxHook = std::move(hook);
}

bool askYesNo(const QString& text) {
  if (questionHook) return questionHook(text);
  QMessageBox box(QMessageBox::Warning, Application::title(), text,
                  QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void setQuestionHook(std::function<bool(const QString&)> hook) {
  questionHook = std::move(hook);
}

void SaveDialog::setNextAnswer(Answer answer) {
  nextSaveAnswers.push_back(std::move(answer));
}

bool SaveDialog::Execute() {
  QFileDialog dialog;
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The desktop's own dialog where its platform theme or the desktop portal offers one; Qt's
  // own otherwise.
  dialog.setOptions(QFileDialog::DontConfirmOverwrite);
  dialog.resize(kDialogSize);
  new ColumnFitter(dialog);
  QStringList names;
  for (const FileType& type : Filter) names << type.name;
  dialog.setNameFilters(names);
  if (!Filter.isEmpty()) {
    dialog.selectNameFilter(Filter.first().name);
    dialog.setDefaultSuffix(Filter.first().extension);
  }
  auto followSelectedType = [&] {
    for (const FileType& type : Filter)
      if (type.name == dialog.selectedNameFilter()) dialog.setDefaultSuffix(type.extension);
  };
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followSelectedType);

  // The question is asked here rather than by the dialog, so that it reads the same whichever
  // dialog the desktop provides.
  for (;;) {
    const bool accepted = showModal(dialog);
    followSelectedType();
    const QStringList chosen = dialog.selectedFiles();
    if (!accepted || chosen.isEmpty() || chosen.first().isEmpty()) return false;
    const QString file = realFile(chosen.first());
    AskedAbout.reset();
    if (OverwritePrompt && exists(file)) {
      // Looked at before the question, so that what is replaced is what the user saw.
      const FileIdentity seen = identify(file).value_or(FileIdentity{});
      if (!askYesNo(replaceQuestion(file))) continue;
      AskedAbout = seen;
    }
    FileName = file;
    return true;
  }
}

}  // namespace platform
