#include "platform/Form.h"

#include <QCloseEvent>
#include <QScreen>

#include "platform/Application.h"

namespace platform {
namespace {

Qt::WindowFlags flagsFor(Form::Border border) {
  switch (border) {
    case Form::Border::None:
      return Qt::Window | Qt::FramelessWindowHint;
    case Form::Border::Single:
      return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    case Form::Border::Sizeable:
      break;
  }
  return Qt::Window;
}

}  // namespace

Form::Form(const QString& caption, int clientWidth, int clientHeight, Border border,
           const QColor& background, const QFont& font)
    : QWidget(nullptr, flagsFor(border)) {
  setWindowTitle(caption);
  setFont(font);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, background);
  setPalette(colours);
  setAutoFillBackground(true);
  if (border == Border::Sizeable)
    resize(clientWidth, clientHeight);
  else
    setFixedSize(clientWidth, clientHeight);
  Application::setMainForm(this);
}

bool Form::event(QEvent* e) {
  if (e->type() == QEvent::Show && !centred_) {
    centred_ = true;
    if (const QScreen* desktop = screen()) {
      QRect area = frameGeometry();
      area.moveCenter(desktop->availableGeometry().center());
      move(area.topLeft());
    }
  }
  if (e->type() == QEvent::WindowActivate) runHandler(OnActivate);
  return QWidget::event(e);
}

void Form::closeEvent(QCloseEvent* e) {
  runHandler(OnClose);
  e->accept();
}

}  // namespace platform
