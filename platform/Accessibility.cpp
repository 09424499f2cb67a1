// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <climits>

#include "platform/ComboBox.h"
#include "platform/Form.h"
#include "platform/SpinEdit.h"
#include "platform/TextView.h"

namespace platform {
namespace {

// A spin edit is a spin button with its value and range, and, being a text box as well, its
// text with the caret and the selection, which screen readers read character by character.
class SpinEditAccessible : public QAccessibleWidget,
                           public QAccessibleValueInterface,
                           public QAccessibleTextInterface {
 public:
  explicit SpinEditAccessible(SpinEdit* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

  SpinEdit* spin() const { return static_cast<SpinEdit*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return spin()->text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.focusable = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The text, the caret and the selection.
  QString text(int start, int end) const override { return spin()->text().mid(start, end - start); }
  int characterCount() const override { return int(spin()->text().size()); }
  int cursorPosition() const override { return spin()->cursorPosition(); }
  void setCursorPosition(int position) override { spin()->setCursorPosition(position); }
  int selectionCount() const override { return spin()->hasSelectedText() ? 1 : 0; }
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !spin()->hasSelectedText()) return;
    *start = spin()->selectionStart();
    *end = *start + spin()->selectionLength();
  }
  void setSelection(int, int start, int end) override { spin()->setSelection(start, end - start); }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override { spin()->deselect(); }
  QRect characterRect(int offset) const override {
    const QString text = spin()->text();
    if (offset < 0 || offset >= text.size()) return {};
    // Where the caret would stand before and after the character, in screen coordinates.
    const QRect caret = spin()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics = spin()->fontMetrics();
    const int shift = metrics.horizontalAdvance(text.left(offset)) -
                      metrics.horizontalAdvance(text.left(spin()->cursorPosition()));
    const QRect local(caret.center().x() + shift, caret.top(),
                      metrics.horizontalAdvance(text.at(offset)), caret.height());
    return QRect(spin()->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return spin()->cursorPositionAt(spin()->mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int) override { spin()->setCursorPosition(start); }
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

  QVariant currentValue() const override { return spin()->Value(); }
  void setCurrentValue(const QVariant& value) override { spin()->setValue(value.toInt()); }
  // Without limits any 32-bit number is allowed.
  QVariant maximumValue() const override {
    return spin()->Minimum() == spin()->Maximum() ? INT_MAX : spin()->Maximum();
  }
  QVariant minimumValue() const override {
    return spin()->Minimum() == spin()->Maximum() ? INT_MIN : spin()->Minimum();
  }
  QVariant minimumStepSize() const override { return 1; }
};

// Qt names an editable combo box on Linux by its text, which a screen reader then reads twice;
// this one is named by its accessible name and gives its text as its value. Its children are its
// text field and its list, whose items a screen reader reads whether the list is open or not.
class ComboBoxAccessible : public QAccessibleWidget {
 public:
  explicit ComboBoxAccessible(ComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {
    addControllingSignal(QStringLiteral("currentTextChanged(QString)"));
  }
  ComboBox* combo() const { return static_cast<ComboBox*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return combo()->currentText();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.expandable = true;
    s.expanded = combo()->view()->isVisible();
    return s;
  }
  QStringList actionNames() const override {
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction())
      combo()->showPopup();
    else
      QAccessibleWidget::doAction(action);
  }

  int childCount() const override { return QAccessibleWidget::childCount() + 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == QAccessibleWidget::childCount())
      return QAccessible::queryAccessibleInterface(combo()->view());
    return QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child && child->object() == combo()->view()) return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
  }
};

QAccessibleInterface* describe(const QString&, QObject* object) {
  if (auto* spin = dynamic_cast<SpinEdit*>(object)) return new SpinEditAccessible(spin);
  if (auto* combo = dynamic_cast<ComboBox*>(object)) return new ComboBoxAccessible(combo);
  if (QAccessibleInterface* view = describeTextView(object)) return view;
  if (auto* form = dynamic_cast<Form*>(object))
    return new QAccessibleWidget(form, QAccessible::Window);
  if (auto* panel = dynamic_cast<Panel*>(object))
    return new QAccessibleWidget(panel, QAccessible::Grouping);
  return nullptr;
}

}  // namespace

void installAccessibility() {
  QAccessible::installFactory(describe);
}

}  // namespace platform
