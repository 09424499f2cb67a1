// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small tmpfs for the tests that need a file system of their own: full, or read-only. Mounting
// needs root; ok() tells whether it worked.

#include <sys/mount.h>

#include <QTemporaryDir>

// A tmpfs of the given size at a fresh folder, unmounted when it goes.
class Mount {
 public:
  explicit Mount(const char* options) {
    ok_ = ::mount("tmpfs", point_.path().toLocal8Bit(), "tmpfs", 0, options) == 0;
  }
  ~Mount() {
    if (ok_) ::umount(point_.path().toLocal8Bit());
  }
  bool ok() const { return ok_; }
  bool remountReadOnly() {
    return ::mount("tmpfs", point_.path().toLocal8Bit(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                   nullptr) == 0;
  }
  QString filePath(const QString& name) const { return point_.filePath(name); }
  QString path() const { return point_.path(); }

 private:
  QTemporaryDir point_;
  bool ok_;
};
