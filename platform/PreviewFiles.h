// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The preview files of one window. In each private folder it previews into, a window writes a
// file of its own, named as the script's preview file with a mark of the window's own
// ("preview-0k3x9q2m7a1z.html" for "preview.html"), and holds the lock of a hidden file beside it
// (".preview-0k3x9q2m7a1z.lock") for as long as it lives. So two windows, in one program or in
// two running at once, never write over each other's preview, and a browser shows the snippet of
// the window that started it. A lock ends with the process that holds it, however that ends, and
// a process id used again makes no difference: what a preview finds in its folder of a window
// whose lock is free is removed. A window's own files go with it.

#include <QString>
#include <memory>
#include <vector>

#include "platform/Files.h"

namespace platform {

class PreviewFiles {
 public:
  PreviewFiles();
  PreviewFiles(const PreviewFiles&) = delete;
  PreviewFiles& operator=(const PreviewFiles&) = delete;
  ~PreviewFiles();

  // Writes the bytes as this window's own file of the name ("preview.html") in the folder, as
  // PrivateFolder::writeFile does, once the files left there by windows no longer running are
  // removed; returns the path written. Raises Error where the file or its lock cannot be made.
  QString write(PrivateFolder folder, const QString& name, const FileParts& bytes);

  // Whether the file, found in a folder, is a preview of the name: the name itself or a
  // window's own file of it.
  static bool isPreview(const QString& file, const QString& name);

 private:
  struct Claim;
  Claim& claimIn(PrivateFolder folder, const QString& stem);
  std::vector<std::unique_ptr<Claim>> claims_;
};

}  // namespace platform
