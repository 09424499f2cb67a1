// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ComboBox.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <climits>

#include "platform/Application.h"

namespace platform {
namespace {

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

}  // namespace

// Keeps itemIndex_, Qt's own current index and the text in step. keyPressEvent sends printable
// characters to complete and Backspace to backspace; what Qt handles itself comes back through the
// activated and textEdited connections made here. Those paths settle the item and the text before
// they call reportChange, so OnChange sees the final state. setText and setItems report nothing.
ComboBox::ComboBox(QWidget* parent, const QString& text, Bounds bounds) : QComboBox(parent) {
  setEditable(true);
  // Lifts Qt's limit of 32767 characters before setText, which would otherwise cut a longer text.
  lineEdit()->setMaxLength(INT_MAX);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  setGeometry(bounds.rect());
  setText(text);
  // Qt selects an item whose text equals the typed text when the field loses the focus or Enter
  // is pressed; here only typing and picking select items.
  disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
  disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);

  // Picking an item from the list, or stepping to one with the arrow keys.
  connect(this, &QComboBox::activated, this, [this](int index) {
    itemIndex_ = index;
    reportChange();
  });
  // Edits that bypass the typed-character path (Delete, cut, paste) leave no item selected.
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
    deselectKeepingText();
    reportChange();
  });
}

void ComboBox::setText(const QString& text) {
  deselectKeepingText();
  setEditText(text);
}

QAccessibleInterface* ComboBox::describeToScreenReaders() {
  return new ComboBoxAccessible(this);
}

void ComboBox::setItems(const QStringList& items) {
  const QString shown = currentText();
  const QSignalBlocker quiet(this);
  clear();
  addItems(items);
  itemIndex_ = -1;
  // Qt makes the first item current when items enter an empty box. Resetting that empties the
  // field, so the saved text goes back last.
  setCurrentIndex(-1);
  setEditText(shown);
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  const bool control = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
  if (event->key() == Qt::Key_Backspace) {
    backspace();
    return;
  }
  if (!control && !typed.isEmpty() && typed.front().isPrint()) {
    complete(typed);
    return;
  }
  QComboBox::keyPressEvent(event);
}

void ComboBox::complete(const QString& typedCharacter) {
  QLineEdit* field = lineEdit();
  // A selected tail is an earlier completion, not typed text. With the item "Arial", typing "a"
  // shows "arial" with "rial" selected; typing "r" then looks up "ar", not "arialr".
  const QString ahead =
      field->hasSelectedText() ? field->text().left(field->selectionStart()) : field->text();
  const QString wanted = ahead + typedCharacter;
  for (int i = 0; i < count(); ++i) {
    const QString item = itemText(i);
    if (!item.startsWith(wanted, Qt::CaseInsensitive)) continue;
    // Typing further into the item already selected reports nothing.
    const bool changed = i != itemIndex_;
    selectItem(i);
    field->setText(wanted + item.mid(wanted.size()));
    field->setSelection(wanted.size(), item.size() - wanted.size());
    if (changed) reportChange();
    return;
  }
  {
    // The insertion would emit textEdited, and its handler would report the same change a second
    // time.
    const QSignalBlocker quiet(field);
    field->insert(typedCharacter);
  }
  deselectKeepingText();
  reportChange();
}

void ComboBox::backspace() {
  QLineEdit* field = lineEdit();
  {
    const QSignalBlocker quiet(field);
    if (field->hasSelectedText())
      field->del();
    else
      field->backspace();
  }
  deselectKeepingText();
  reportChange();
}

void ComboBox::selectItem(int index) {
  const QSignalBlocker quiet(this);
  itemIndex_ = index;
  setCurrentIndex(index);
}

void ComboBox::deselectKeepingText() {
  itemIndex_ = -1;
  if (currentIndex() < 0) return;
  QLineEdit* field = lineEdit();
  // Setting the index to -1 clears the field, and setting its text moves the cursor to the end, so
  // both are saved first.
  const QString text = field->text();
  const int cursor = field->cursorPosition();
  const QSignalBlocker quiet(this);
  setCurrentIndex(-1);
  field->setText(text);
  field->setCursorPosition(cursor);
}

void ComboBox::reportChange() {
  runHandler(OnChange);
}

}  // namespace platform
