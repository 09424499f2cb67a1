// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowsModule.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>

#include "forms/Windows.h"
#include "platform/Dialogs.h"

namespace {

using CreateWindows = decltype(&createWindows);
using DestroyWindows = decltype(&destroyWindows);
DestroyWindows destroyLoaded = nullptr;

void sayWhyNotLoaded(const char* reason) {
  //: %1 is the system's reason, which names the module's file.
  const QString text =
      QCoreApplication::translate("Application", "The program's windows could not be loaded: %1")
          .arg(QString::fromLocal8Bit(reason ? reason : kWindowsModule));
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, qPrintable(text));
  platform::showErrorBox(text);
}

}  // namespace

QWidget* loadWindows() {
  // The program's own folder, as the kernel names it (any link to the program resolved): the
  // module is never looked for on a search path.
  const QByteArray path =
      (QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kWindowsModule))
          .toLocal8Bit();
  // Every symbol bound now, so that a module that does not fit this program fails here, not
  // at some later call. The module is never unloaded: Qt keeps pointers into it until exit.
  void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    sayWhyNotLoaded(dlerror());
    return nullptr;
  }
  const auto create = reinterpret_cast<CreateWindows>(dlsym(module, "createWindows"));
  destroyLoaded = reinterpret_cast<DestroyWindows>(dlsym(module, "destroyWindows"));
  if (!create || !destroyLoaded) {
    sayWhyNotLoaded(dlerror());
    return nullptr;
  }
  return create();
}

void unloadWindows() {
  if (destroyLoaded) destroyLoaded();
}
