// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error that the platform raises when an operation of the system fails (a file that cannot be
// created or written). Its text is what the user reads in the error box.

#include <QString>
#include <stdexcept>

namespace platform {

class Error : public std::runtime_error {
 public:
  explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
  QString message() const { return QString::fromStdString(what()); }
};

}  // namespace platform
