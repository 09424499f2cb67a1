// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An editable drop-down box whose text is its value, with the completion of typed text that the
// program's chooser relies on. Each typed character looks the typed text up, without regard to
// case, as the beginning of an item, the first in list order; a match selects that item and shows
// the rest of its text selected, a miss leaves no item selected. Backspace and any other edit
// leave no item selected. OnChange reports every change of the selected item or of the text.
//
// The selected item (ItemIndex) is kept apart from the text: a text may equal an item's title
// while no item is selected.

#include <QComboBox>

#include "platform/Accessibility.h"
#include "platform/Controls.h"

namespace platform {

class ComboBox : public QComboBox, public AccessibleControl {
 public:
  ComboBox(QWidget* parent, const QString& text, Bounds bounds);

  QString Text() const { return currentText(); }
  void setText(const QString& text);

  // -1 when no item is selected.
  int ItemIndex() const { return itemIndex_; }
  QString selectedItemText() const { return itemIndex_ < 0 ? QString() : itemText(itemIndex_); }

  // Replaces the items; the text shown stays as it was and no item is selected.
  void setItems(const QStringList& items);

  Event OnChange;

  // Named by its accessible name, its text its value, its list one of its children.
  QAccessibleInterface* describeToScreenReaders() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void complete(const QString& typedCharacter);
  void backspace();
  void selectItem(int index);
  void deselectKeepingText();
  void reportChange();

  int itemIndex_ = -1;
};

}  // namespace platform
