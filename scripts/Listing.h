// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a generator puts the lines of its snippet, one at a time, top to bottom: the Source Code
// window's listing, a file on its way to the disk, or a test's text. A line holds no line break
// of its own. A line may be given as a string-builder expression; it is built once, into a
// buffer that every line reuses, so a listing of a million lines costs no string per line. A
// line made of bytes (the UTF-8 of a list, read where it stands) may be given as they are: a
// listing that keeps bytes copies them, with no UTF-16 form of the line at all.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <utility>

class Listing {
 public:
  virtual ~Listing() = default;

  template <typename Line>
  void Add(const Line& line) {
    line_.resize(0);  // keeps its room, where clear() would free it
    line_ += line;
    addLine(line_);
  }
  // A line as valid UTF-8.
  void AddUtf8(QByteArrayView line) { addUtf8Line(line); }
  // A line of ASCII (every byte below 0x80), given as the pieces it is made of, in order.
  void AddAscii(std::initializer_list<QByteArrayView> pieces) { addAsciiLine(pieces); }

 protected:
  virtual void addLine(QStringView line) = 0;
  // A listing of UTF-16 text takes the line decoded.
  virtual void addUtf8Line(QByteArrayView line) { addLine(QString::fromUtf8(line)); }
  // A listing that takes no pieces takes the line joined.
  virtual void addAsciiLine(std::initializer_list<QByteArrayView> pieces) {
    ascii_.resize(lengthOf(pieces));  // keeps its room from line to line
    join(pieces, ascii_.data());
    addUtf8Line(ascii_);
  }

 public:
  static qsizetype lengthOf(std::initializer_list<QByteArrayView> pieces) {
    qsizetype length = 0;
    for (const QByteArrayView piece : pieces) length += piece.size();
    return length;
  }
  // Writes the pieces one after another from out on, and returns where they end. Most are a
  // few bytes long: those are copied in fixed sizes that the compiler writes out, where a call
  // to memcpy for each would cost more than the copy.
  static char* join(std::initializer_list<QByteArrayView> pieces, char* out) {
    for (const QByteArrayView piece : pieces) {
      const char* in = piece.data();
      const std::size_t n = std::size_t(piece.size());
      if (n >= 8 && n <= 16) {
        std::memcpy(out, in, 8);
        std::memcpy(out + n - 8, in + n - 8, 8);
      } else if (n >= 4 && n < 8) {
        std::memcpy(out, in, 4);
        std::memcpy(out + n - 4, in + n - 4, 4);
      } else if (n > 16) {
        std::memcpy(out, in, n);
      } else if (n > 0) {  // one to three bytes: the first, the middle and the last
        out[0] = in[0];
        out[n / 2] = in[n / 2];
        out[n - 1] = in[n - 1];
      }
      out += n;
    }
    return out;
  }

 private:
  QString line_;
  QByteArray ascii_;
};

// A listing kept as one text, each line followed by '\n'.
class TextListing final : public Listing {
 public:
  const QString& text() const { return text_; }
  int count() const { return count_; }

 protected:
  void addLine(QStringView line) override {
    text_ += line;
    text_ += QLatin1Char('\n');
    ++count_;
  }

 private:
  QString text_;
  int count_ = 0;
};

// A listing given away a part at a time, for a long listing on its way to a file or a stream, so
// that it is never held whole: its lines, each followed by '\n', are gathered until they hold at
// least partLength characters, and that part goes to the receiver, whole lines only. finish()
// gives what is left, if anything. A part's view is valid only during the receiver's call.
class PartsListing final : public Listing {
 public:
  using Receiver = std::function<void(QStringView part)>;
  explicit PartsListing(Receiver receiver, qsizetype partLength = 1 << 20)
      : receiver_(std::move(receiver)), partLength_(partLength) {
    part_.reserve(partLength);
  }
  void finish() {
    if (!part_.isEmpty()) giveAway();
  }

 protected:
  void addLine(QStringView line) override {
    part_ += line;
    part_ += QLatin1Char('\n');
    if (part_.size() >= partLength_) giveAway();
  }

 private:
  void giveAway() {
    receiver_(part_);
    part_.resize(0);  // keeps its room for the next part
  }

  Receiver receiver_;
  qsizetype partLength_;
  QString part_;
};
