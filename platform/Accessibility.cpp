// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Accessibility.h"

#include <QAccessible>
#include <QObject>

namespace platform {
namespace {

// Gives Qt a factory that recognises self-describing controls by dynamic_cast, as
// AccessibleControl is no QObject.
QAccessibleInterface* describe(const QString&, QObject* object) {
  if (auto* control = dynamic_cast<AccessibleControl*>(object))
    return control->describeToScreenReaders();
  // Null makes Qt go on to its other factories.
  return nullptr;
}

}  // namespace

void installAccessibility() {
  QAccessible::installFactory(describe);
}

}  // namespace platform
