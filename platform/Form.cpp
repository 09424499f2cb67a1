// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWindow>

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
  background_ = background;
  applyBackground();
  setAutoFillBackground(true);
  designedSize_ = QSize(clientWidth, clientHeight);
  if (border == Border::Sizeable)
    resize(clientWidth, clientHeight);
  else
    setFixedSize(clientWidth, clientHeight);
  Application::setMainForm(this);
}

void Form::showPainted() {
  show();
  QWindow* window = windowHandle();
  if (!window || window->isExposed()) {
    repaint();
    return;
  }
  QEventLoop waiting;
  QTimer::singleShot(1000, &waiting, &QEventLoop::quit);
  // The first paint after the window is exposed ends the wait.
  struct PaintWatch : QObject {
    QEventLoop& loop;
    explicit PaintWatch(QEventLoop& l) : loop(l) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) QTimer::singleShot(0, &loop, &QEventLoop::quit);
      return false;
    }
  } watch(waiting);
  installEventFilter(&watch);
  waiting.exec(QEventLoop::ExcludeUserInputEvents);
  removeEventFilter(&watch);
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
  if (e->type() == QEvent::ApplicationPaletteChange) applyBackground();
  return QWidget::event(e);
}

void Form::applyBackground() {
  // On a dark desktop the window keeps the desktop's own colour: its text is light.
  QPalette colours;  // the application's, every colour inherited
  if (!Application::darkPalette()) colours.setColor(QPalette::Window, background_);
  setPalette(colours);
}

void Form::anchor(QWidget* control, int anchors) {
  anchored_.append({control, control->geometry(), anchors});
}

namespace {

// One axis of an anchored control: its start and length for the form's growth on that axis.
std::pair<int, int> follow(int start, int length, int growth, bool first, bool second) {
  if (first && second) return {start, length + growth};
  if (second) return {start + growth, length};
  if (first) return {start, length};
  return {start + growth / 2, length};
}

}  // namespace

void Form::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const QSize growth = size() - designedSize_;
  for (const Anchored& a : anchored_) {
    const auto [left, width] = follow(a.designed.left(), a.designed.width(), growth.width(),
                                      a.anchors & Left, a.anchors & Right);
    const auto [top, height] = follow(a.designed.top(), a.designed.height(), growth.height(),
                                      a.anchors & Top, a.anchors & Bottom);
    a.control->setGeometry(left, top, width, height);
  }
}

void Form::closeEvent(QCloseEvent* e) {
  runHandler(OnClose);
  e->accept();
}

}  // namespace platform
