// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Form.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include "platform/Application.h"
#include "platform/Fonts.h"

#include <algorithm>
#include <cmath>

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
  sizeable_ = border == Border::Sizeable;
  if (sizeable_)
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
  // The labels sized to their text have their sizes once shown; a right-to-left window places
  // them by them.
  if (e->type() == QEvent::Show || e->type() == QEvent::LayoutDirectionChange)
    placeAll(size() - designedSize_, true);
  if (e->type() == QEvent::LanguageChange) postRelayout();
  if (e->type() == QEvent::ApplicationPaletteChange) applyBackground();
  return QWidget::event(e);
}

void Form::applyBackground() {
  // On a dark desktop the window keeps the desktop's own colour: its text is light.
  QPalette colours;  // the application's, every colour inherited
  if (!Application::darkPalette()) colours.setColor(QPalette::Window, background_);
  setPalette(colours);
}

int Form::scaled(int designed) const {
  return int(std::lround(designed * scale_));
}

QAccessibleInterface* Form::describeToScreenReaders() {
  return new QAccessibleWidget(this, QAccessible::Window);
}

namespace {

// A rectangle of the design in the scaled form: its edges scaled, so that controls that touch
// still touch.
QRect scaledRect(const QRect& r, double scale) {
  const auto at = [scale](int v) { return int(std::lround(v * scale)); };
  return QRect(QPoint(at(r.left()), at(r.top())),
               QPoint(at(r.left() + r.width()) - 1, at(r.top() + r.height()) - 1));
}

// Room for a button's caption: its bevel, the focus ring and a pixel between ring and caption.
constexpr int kCaptionRoom = 4;

// Whether the control is a label sized to its text (not word-wrapped).
bool sizedToText(const QWidget* control) {
  const auto* label = dynamic_cast<const QLabel*>(control);
  return label && !label->wordWrap();
}

bool textFits(const QWidget* control) {
  const QFontMetrics metrics = control->fontMetrics();
  if (const auto* label = dynamic_cast<const QLabel*>(control)) {
    if (label->wordWrap()) return label->heightForWidth(label->width()) <= label->height();
    return true;  // sized to its text: see clearOfNeighbours
  }
  if (const auto* box = dynamic_cast<const QCheckBox*>(control)) {
    // Its mark and caption side by side; in height, the taller of the two (the room the style
    // asks for around the focus ring is not needed to show either whole).
    const int mark = box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box);
    return box->sizeHint().width() <= box->width() &&
           std::max(mark, metrics.height()) <= box->height();
  }
  if (const auto* button = dynamic_cast<const QAbstractButton*>(control))
    return metrics.horizontalAdvance(button->text()) + 2 * kCaptionRoom <= button->width() &&
           metrics.height() + 2 * kCaptionRoom <= button->height();
  if (const auto* combo = dynamic_cast<const QComboBox*>(control)) {
    // What it shows and every item it holds: a chooser's titles (a box of font names gets its
    // items only once its window is shown).
    const int arrow = combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo);
    const int room = combo->width() - arrow - 2 * kCaptionRoom;
    QStringList items{combo->currentText()};
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    for (const QString& item : items)
      if (metrics.horizontalAdvance(item) > room) return false;
    return metrics.height() + 2 * kCaptionRoom <= combo->height();
  }
  if (const auto* edit = dynamic_cast<const QLineEdit*>(control))
    return edit->sizeHint().height() <= edit->height();
  return true;
}

// What a control covers once shown: a label sized to its text takes its size then; a
// word-wrapped one covers the lines its text takes.
QRect shownRect(const QWidget* control) {
  const auto* label = dynamic_cast<const QLabel*>(control);
  if (!label) return control->geometry();
  if (!label->wordWrap()) return QRect(label->pos(), label->sizeHint());
  return QRect(label->pos(), QSize(label->width(), label->heightForWidth(label->width())));
}

// Puts a control at its place in the scaled form; a label sized to its text only moves there.
void putAt(QWidget* control, const QRect& rect) {
  if (sizedToText(control))
    control->move(rect.topLeft());
  else
    control->setGeometry(rect);
}

// A label sized to its text, where it will stand, leaves its neighbours and its panel clear.
bool clearOfNeighbours(const QWidget* control) {
  const auto* label = dynamic_cast<const QLabel*>(control);
  const QWidget* parent = control->parentWidget();
  if (!label || label->wordWrap() || !dynamic_cast<const Panel*>(parent)) return true;
  const QRect drawn = shownRect(label);
  if (drawn.right() >= parent->width() - 2) return false;
  for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (other != label && shownRect(other).intersects(drawn)) return false;
  return true;
}

}  // namespace

QWidgetList placedControls(QWidget* form) {
  QWidgetList controls;
  for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    controls << control;
    if (dynamic_cast<Panel*>(control))
      controls << control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  }
  return controls;
}

void Form::scaleToFont() {
  placed_.clear();
  for (QWidget* control : placedControls(this))
    placed_.append(
        {control, control->geometry(), anchors_.value(control, 0), standsFor_.value(control)});
  // The measured ratio, and where a caption, description or chooser item would still be cut or
  // a label run into its neighbour at it (fonts differ from word to word, translations from
  // language to language), a little more. At the ratio 1 every control stands where it is.
  for (scale_ = std::max(1.0, layoutScale());; scale_ += 0.02) {
    placeAll({}, false);
    const bool fits = std::all_of(placed_.begin(), placed_.end(), [](const Placed& p) {
      return textFits(p.control) && clearOfNeighbours(p.control);
    });
    if (fits || scale_ >= 4) break;  // a text that no growth would fit
  }
  designedSize_ = QSize(scaled(designedSize_.width()), scaled(designedSize_.height()));
  if (sizeable_)
    resize(designedSize_);
  else
    setFixedSize(designedSize_);
  placeAll(size() - designedSize_, true);
}

void Form::anchor(QWidget* control, int anchors) {
  anchors_.insert(control, anchors);
}

void Form::moveTo(QWidget* control, QPoint designed, const QString& standsFor) {
  for (Placed& p : placed_)
    if (p.control == control) {
      if (sizedToText(control)) control->adjustSize();
      p.designed.moveTopLeft(designed);
      p.standsFor = standsFor;
      place(p, size() - designedSize_, true);
      return;
    }
  // Not placed yet: where scaleToFont will find it.
  standsFor_.insert(control, standsFor);
  control->move(designed);
}

namespace {

// One axis of an anchored control: its start and length for the form's growth on that axis.
std::pair<int, int> follow(int start, int length, int growth, bool first, bool second) {
  if (first && second) return {start, length + growth};
  if (second) return {start + growth, length};
  if (first) return {start, length};
  return {start + growth / 2, length};
}

// The width a control is seen at: a label sized to its text, its text's.
int shownWidth(const QWidget* control, int placedWidth) {
  return sizedToText(control) ? control->sizeHint().width() : placedWidth;
}

// How much further left than the text it stands for a label sized to its text starts, so that
// the two end alike: none for the text itself.
int standInShift(const QWidget* control, const QString& standsFor) {
  const auto* label = dynamic_cast<const QLabel*>(control);
  if (!label || standsFor.isEmpty() || label->text() == standsFor) return 0;
  const QFontMetrics metrics = label->fontMetrics();
  return metrics.horizontalAdvance(label->text()) - metrics.horizontalAdvance(standsFor);
}

}  // namespace

void Form::placeAll(QSize growth, bool mirroring) {
  for (const Placed& p : placed_) place(p, growth, mirroring);
}

// Where the design puts the control in the scaled form grown by that much, left to right (a label
// standing for another text ending where that text would); then, where its parent runs right to
// left, at the mirror of that within the parent, by the width it is seen at. Its anchors swap
// with it: the distance it keeps to the left edge it keeps to the right one.
void Form::place(const Placed& p, QSize growth, bool mirroring) {
  QRect rect = scaledRect(p.designed, scale_);
  rect.translate(-standInShift(p.control, p.standsFor), 0);
  if (p.anchors) {
    const auto [left, width] =
        follow(rect.left(), rect.width(), growth.width(), p.anchors & Left, p.anchors & Right);
    const auto [top, height] =
        follow(rect.top(), rect.height(), growth.height(), p.anchors & Top, p.anchors & Bottom);
    rect = QRect(left, top, width, height);
  }
  const QWidget* parent = p.control->parentWidget();
  if (mirroring && parent->layoutDirection() == Qt::RightToLeft)
    rect.moveLeft(parent->width() - rect.left() - shownWidth(p.control, rect.width()));
  putAt(p.control, rect);
}

void Form::postRelayout() {
  if (relayoutPosted_) return;
  relayoutPosted_ = true;
  // After every control has taken its new text; a label sized to its text takes its new size.
  QMetaObject::invokeMethod(
      this,
      [this] {
        relayoutPosted_ = false;
        for (const Placed& p : placed_)
          if (sizedToText(p.control)) p.control->adjustSize();
        placeAll(size() - designedSize_, true);
      },
      Qt::QueuedConnection);
}

void Form::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  placeAll(size() - designedSize_, true);
}

void Form::closeEvent(QCloseEvent* e) {
  runHandler(OnClose);
  e->accept();
}

}  // namespace platform
