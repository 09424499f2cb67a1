#include "platform/Dialogs.h"

#include <QMessageBox>

#include "platform/Application.h"

namespace platform {
namespace {

std::function<void(const QString&)> errorBoxHook;
SaveDialog::Answer nextSaveAnswer;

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

void SaveDialog::setNextAnswer(Answer answer) {
  nextSaveAnswer = std::move(answer);
}

bool SaveDialog::Execute() {
  QFileDialog dialog;
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog);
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

  bool accepted;
  if (nextSaveAnswer) {
    const Answer answer = std::exchange(nextSaveAnswer, nullptr);
    accepted = answer(dialog);
  } else {
    accepted = dialog.exec() == QDialog::Accepted;
  }
  followSelectedType();
  const QStringList chosen = dialog.selectedFiles();
  if (!accepted || chosen.isEmpty() || chosen.first().isEmpty()) return false;
  FileName = chosen.first();
  return true;
}

}  // namespace platform
