#include "platform/Dialogs.h"

#include <QFileInfo>
#include <QMessageBox>
#include <deque>

#include "platform/Application.h"

namespace platform {
namespace {

// Qt's own dialog at its default size cuts its last columns short; at this size the name, size,
// type and date of the files are all whole.
constexpr QSize kDialogSize(760, 460);

std::function<void(const QString&)> errorBoxHook;
std::function<bool(const QString&)> questionHook;
std::deque<SaveDialog::Answer> nextSaveAnswers;

bool showModal(QFileDialog& dialog) {
  if (nextSaveAnswers.empty()) return dialog.exec() == QDialog::Accepted;
  const SaveDialog::Answer answer = std::move(nextSaveAnswers.front());
  nextSaveAnswers.pop_front();
  return answer(dialog);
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
    const QString file = chosen.first();
    if (OverwritePrompt && QFileInfo::exists(file) &&
        !askYesNo(QStringLiteral("%1 already exists.\nDo you want to replace it?")
                      .arg(QFileInfo(file).fileName())))
      continue;
    FileName = file;
    return true;
  }
}

}  // namespace platform
