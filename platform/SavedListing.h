// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A generator's listing on its way to a file or a stream, as Save to File writes it: encoded as
// its lines come, with no string of the whole listing.

#include <QByteArray>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>

#include "platform/CodePage.h"
#include "scripts/Listing.h"

namespace platform {

// How many bytes of the listing go out at a time.
inline constexpr qsizetype kSavedPart = 1 << 20;

// A listing encoded as Save to File writes it (Windows-1252, each line ended by CR LF) as its
// lines come, into a buffer of a fixed size that goes to the receiver whenever the next line
// would not fit; the receiver gives back a buffer to go on with (the same one, or another). The
// listing is never held whole, and a line of bytes is copied as it is. finish() gives the rest.
class SavedListing final : public Listing {
 public:
  using Receiver = std::function<QByteArray(QByteArray full)>;
  explicit SavedListing(Receiver receiver) : receiver_(std::move(receiver)) { makeRoom(); }
  void finish() {
    if (used_ > 0) giveAway();
  }

 protected:
  void addLine(QStringView line) override {
    // A UTF-16 unit becomes at most one byte. A line longer than a buffer goes in pieces, each
    // ending where a character does.
    while (line.size() + 2 > room()) {
      if (used_ > 0) {
        giveAway();
        continue;
      }
      qsizetype piece = std::min(room(), line.size());
      if (piece < line.size() && line[piece - 1].isHighSurrogate() && line[piece].isLowSurrogate())
        --piece;
      used_ = toWindows1252(line.first(piece), buffer_.data()) - buffer_.data();
      line = line.sliced(piece);
      giveAway();
    }
    used_ = toWindows1252(line, buffer_.data() + used_) - buffer_.data();
    endLine();
  }
  void addUtf8Line(QByteArrayView line) override {
    // A byte of UTF-8 becomes at most one byte; a line longer than a buffer goes as text.
    if (line.size() + 2 > room() && used_ > 0) giveAway();
    if (line.size() + 2 > room()) return Listing::addUtf8Line(line);
    used_ = toWindows1252(line, buffer_.data() + used_) - buffer_.data();
    endLine();
  }
  void addAsciiLine(std::initializer_list<QByteArrayView> pieces) override {
    // ASCII is the code page's own: the pieces are copied as they are.
    const qsizetype length = lengthOf(pieces);
    if (length + 2 > room() && used_ > 0) giveAway();
    if (length + 2 > room()) return Listing::addAsciiLine(pieces);
    used_ = join(pieces, buffer_.data() + used_) - buffer_.data();
    endLine();
  }

 private:
  qsizetype room() const { return buffer_.size() - used_; }
  void endLine() {
    buffer_[used_++] = '\r';
    buffer_[used_++] = '\n';
  }
  void giveAway() {
    buffer_.truncate(used_);
    buffer_ = receiver_(std::move(buffer_));
    used_ = 0;
    makeRoom();
  }
  // A buffer handed back keeps its room; resizing it within that room copies nothing.
  void makeRoom() { buffer_.resize(kSavedPart); }

  Receiver receiver_;
  QByteArray buffer_;
  qsizetype used_ = 0;
};

}  // namespace platform
