// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A multi-line text box whose content is also a list of lines (Lines): Random Page's address
// list. Tab and Shift+Tab move the focus out of it, as in every other control; pasted text loses
// its CR, and a copy gets CR LF line breaks. Appended lines are gathered in one string, so
// appending is amortised O(1), and reach the text document, which is costly per line, only when
// the memo is on screen or its document is needed: a long list goes in in parts, the first
// screenful at once and the rest between paints, and whole as soon as anything reads it, selects
// it or touches it. The memo stays the only store of its text: gathered lines are part of it.
//
// Strings, the lines of a text control, is shared with the Source Code window's code view.

#include <QPlainTextEdit>

#include "platform/Controls.h"
#include "platform/Files.h"

namespace platform {

class Memo;

// Lines as views into one copy of a memo's text: reading a long list costs no string per line.
struct LineViews {
  QString text;
  QList<QStringView> lines;
};

// The lines of a text control (a memo, a code view). A final line break ends the last line and
// adds no line of its own; an empty text has no lines. The text form puts CR LF after every line.
class Strings {
 public:
  virtual ~Strings() = default;

  virtual void Clear() = 0;
  // Takes a QString or a string-builder expression, which is appended without a temporary.
  template <typename Line>
  void Add(const Line& line);
  virtual int Count() const = 0;
  virtual QString operator[](int index) const = 0;
  // All lines at once, in order.
  QStringList Items() const;
  LineViews Views() const;

  // The lines separated by '\n', exactly as the control holds them.
  QString PlainText() const;

  // Each line followed by CR LF, exactly as the control holds it.
  QString Text() const;

  // Text() in the system's code page.
  QByteArray Bytes() const;

  // Bytes() a part at a time, for writing a file: a long listing is never held whole as bytes.
  // The parts are valid while the text does not change.
  virtual FileParts BytesInParts() const;

  // Writes Bytes(); raises platform::Error on any failure.
  void SaveToFile(const QString& path) const;

 protected:
  // The whole text, its lines ending or separated by the separator it reports.
  virtual QString content(QChar* lineSeparator) const = 0;
  // Where Add puts each line, followed by '\n', until the control takes it.
  virtual QString& gathered() = 0;
  virtual void lineGathered() = 0;
};

// The lines of a memo.
class MemoLines final : public Strings {
 public:
  explicit MemoLines(Memo& memo) : memo_(memo) {}
  void Clear() override;
  int Count() const override;
  QString operator[](int index) const override;

 protected:
  QString content(QChar* lineSeparator) const override;
  QString& gathered() override;
  void lineGathered() override;

 private:
  Memo& memo_;
};

class Memo : public QPlainTextEdit {
 public:
  enum class Wrap {
    None,   // long lines scroll; both scroll bars
    Words,  // long lines wrap on screen; no scroll bars
  };
  Memo(QWidget* parent, Wrap wrap, Bounds bounds);

  MemoLines Lines{*this};

  // Copies the selected text, with CR LF line breaks, as plain text; nothing when none is selected.
  void CopyToClipboard();
  void SelectAll();

 protected:
  QMimeData* createMimeDataFromSelection() const override;
  void insertFromMimeData(const QMimeData* source) override;
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  friend class MemoLines;
  void lineGathered();
  // True when the whole text is in gathered_ and the document is empty.
  bool onlyGathered() const;
  // The whole text, its lines ending or separated by the separator it reports.
  QString content(QChar* lineSeparator);
  // Puts all gathered lines into the document.
  void flush();
  // Puts at least this many characters of gathered lines, in whole lines, into the document.
  void putGathered(qsizetype atLeast);
  // Puts the gathered lines into the document in parts, from the event loop.
  void showGatheredSoon();
  void clearGathered();
  // A word-wrapping memo about to take this text wraps anywhere if the text holds a very long
  // word, until it is emptied.
  void wrapAnywhereFor(QStringView text);

  // Lines appended, each followed by '\n'; those before putUpTo_ are in the document already.
  QString gathered_;
  qsizetype putUpTo_ = 0;
  bool fillScheduled_ = false;
};

template <typename Line>
void Strings::Add(const Line& line) {
  QString& lines = gathered();
  lines += line;
  lines += QLatin1Char('\n');
  lineGathered();
}

}  // namespace platform
