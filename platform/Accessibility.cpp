// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <climits>

#include "platform/ComboBox.h"
#include "platform/Form.h"
#include "platform/SpinEdit.h"

namespace platform {
namespace {

class SpinEditAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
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
    return QAccessibleWidget::interface_cast(type);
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
// this one is named by its accessible name and gives its text as its value.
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
};

QAccessibleInterface* describe(const QString&, QObject* object) {
  if (auto* spin = dynamic_cast<SpinEdit*>(object)) return new SpinEditAccessible(spin);
  if (auto* combo = dynamic_cast<ComboBox*>(object)) return new ComboBoxAccessible(combo);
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
