// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Editable text on QScintilla (the Scintilla editing component), which holds its text as UTF-8
// and, where it does not wrap, lays out only the lines it shows: the Source Code window's listing
// and the address list. Tab and Shift+Tab move the focus on. Its text is also a list of lines
// (Lines): appended lines are kept as parts of UTF-8 and go into the component together, at once
// when anything reads or shows the text, or when the handler that appends them is done. Whatever
// leaves it for the clipboard, the X11 selection or a drag is a promise: the text, with CR LF
// line breaks, is made only when a program asks for it. Screen readers read it through an
// accessible text of its own, whose offsets cost a line look-up. It draws its text left to right
// in a right-to-left application too: its lines are code, addresses and links.
//
// Strings, the lines of a text control, is shared by both.

#include <Qsci/qsciscintilla.h>

#include <QPointer>
#include <initializer_list>
#include <optional>
#include <type_traits>

#include "platform/Accessibility.h"
#include "platform/Controls.h"
#include "platform/Files.h"

class QAccessibleInterface;

namespace platform {

class TextView;
class ClipboardPromise;

// The lines of a text control. A final line break ends the last line and adds no line of its own;
// an empty text has no lines. The text form puts CR LF after every line.
class Strings {
 public:
  virtual ~Strings() = default;

  virtual void Clear() = 0;
  // Takes a string, a view of one or a string-builder expression, which is built into a buffer
  // that every line reuses.
  template <typename Line>
  void Add(const Line& line);
  // Takes a line given as valid UTF-8.
  void AddUtf8(QByteArrayView line) { addUtf8Line(line); }
  // Takes a line of ASCII given as the pieces it is made of, in order.
  void AddAscii(std::initializer_list<QByteArrayView> pieces) { addAsciiLine(pieces); }
  virtual int Count() const = 0;
  virtual QString operator[](int index) const = 0;
  // All lines at once, in order.
  QStringList Items() const;

  // The lines separated by '\n', exactly as the control holds them.
  QString PlainText() const;

  // Each line followed by CR LF, exactly as the control holds it.
  QString Text() const;

  // Text() in the system's code page.
  QByteArray Bytes() const;

  // Bytes() a part at a time, for writing a file: a long listing is never held whole as bytes.
  // The parts are valid while the text does not change.
  virtual FileParts BytesInParts() const = 0;

  // Writes Bytes(); raises platform::Error on any failure. Given what the user was asked about
  // (SaveDialog::AskedAbout), writes only where the path still leads there.
  void SaveToFile(const QString& path,
                  const std::optional<FileIdentity>& asked = std::nullopt) const;

  // PlainText() as UTF-8, where the control holds it: valid until the text changes.
  virtual QByteArrayView Utf8InPlace() const = 0;

 protected:
  // Takes one line, without its line break.
  virtual void addLine(QStringView line) = 0;
  // The same as UTF-8; decoded, where the control keeps no bytes.
  virtual void addUtf8Line(QByteArrayView line) { addLine(QString::fromUtf8(line)); }
  virtual void addAsciiLine(std::initializer_list<QByteArrayView> pieces) {
    QByteArray line;
    for (const QByteArrayView piece : pieces) line += piece;
    addUtf8Line(line);
  }

 private:
  QString line_;
};

class TextLines final : public Strings {
 public:
  explicit TextLines(TextView& view) : view_(view) {}
  void Clear() override;
  int Count() const override;
  QString operator[](int index) const override;
  // Encodes the component's own bytes a part at a time, or the lines not yet in it.
  FileParts BytesInParts() const override;
  QByteArrayView Utf8InPlace() const override;

 protected:
  void addLine(QStringView line) override;
  void addUtf8Line(QByteArrayView line) override;
  void addAsciiLine(std::initializer_list<QByteArrayView> pieces) override;

 private:
  // Room in the part being gathered for this many bytes more.
  char* roomFor(qsizetype bytes);
  // The line ends at end; the part is given on when it is full.
  void ended(char* end);
  TextView& view_;
};

class TextView : public QsciScintilla, public AccessibleControl {
 public:
  TextView(QWidget* parent, Bounds bounds);
  ~TextView() override;

  TextLines Lines{*this};

  // Copies the selected text, with CR LF line breaks, as plain text; nothing when none is selected.
  void CopyToClipboard();
  // Selects the whole text, and offers it as X11's selection where there is one.
  void SelectAll();
  // Whether text is selected, whichever way it was.
  bool hasSelection() const;

  // The bytes of the text from start to end (UTF-8), in place: valid until the text changes.
  QByteArrayView bytesInPlace(qsizetype start, qsizetype end) const;

  // Screen readers count the text in UTF-16 code units; Scintilla in bytes. Each conversion costs
  // a look-up in the line index that the first conversion has Scintilla keep, not a count from the
  // start of the text.
  int offsetOf(long position) const;
  long positionOf(int offset) const;
  int characterCount() const;
  // The lines of what Scintilla holds now, as Lines counts them: a final line break adds none.
  int heldLines() const;

  // A multi-line editable text with its caret and selection, all of it read from Scintilla where
  // it stands.
  QAccessibleInterface* describeToScreenReaders() override;

 protected:
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void changeEvent(QEvent* event) override;
  QMimeData* toMimeData(const QByteArray& text, bool rectangular) const override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  // Colours of good contrast from the window's palette.
  virtual void colour();
  // Scintilla's notice of a change of the text, before it is made, or of a step of the owner's
  // own in the undo history (SC_MOD_CONTAINER, with its token, where the mask asks for it).
  virtual void modified(int type, long position, long length, int token);
  // Runs an edit that is no step to undo nor an edit to tell of: the view's text is replaced or
  // appended to, not edited.
  template <typename Change>
  void unrecorded(Change change);
  // After such an edit.
  virtual void changedUnrecorded() {}
  // Gives the view a new, empty document with room for this many bytes and these options
  // (SC_DOCUMENTOPTION_...).
  void replaceDocument(qsizetype size, long options);
  // After the view was given a new, empty document (in place of an empty one).
  virtual void documentReplaced() {}

 private:
  friend class TextLines;
  // Puts the gathered lines into the component.
  void flush();
  // Keeps the lines gathered so far as a part of UTF-8, to be put in with the rest.
  void gatherPart();
  void flushSoon();
  // The copies made now, before the text changes.
  void settlePromises();
  void keep(ClipboardPromise* promise) const;
  // Tells screen readers of an edit (from Scintilla's notice before it is made) and of the caret
  // and the selection, whenever one listens.
  void tellOfEdit(int type, long position, long length);
  void tellOfCaret();
  // Tells of the last edit, once it is made: before the next edit or the caret.
  void tellOfLastEdit();
  void keepLineIndex() const;
  // Paints the text area with a painter that lays text out left to right, whatever the
  // application's direction.
  void paintLeftToRight(const QRegion& region);

  // Lines appended and not yet in the component, as UTF-8, each followed by '\n': the latest,
  // and the parts before them.
  QByteArray gathered_;
  qsizetype gatheredLength_ = 0;  // of gathered_, which is sized ahead
  QList<QByteArray> parts_;
  // The length of the longest text the document has held, where it was emptied since.
  long roomKept_ = 0;
  bool flushScheduled_ = false;
  bool paintingLeftToRight_ = false;
  // The copies on the clipboard and the X11 selection, until a program asks for them or the
  // text changes.
  mutable QList<QPointer<ClipboardPromise>> promises_;
  mutable bool lineIndexKept_ = false;
  struct Edit {
    bool inserted;
    int offset;
    long position, length;
    QString removed;
  };
  std::optional<Edit> untold_;
  // What screen readers were last told of the caret and the selection.
  int toldCaret_ = -1, toldSelectionStart_ = -1, toldSelectionEnd_ = -1;
};

template <typename Line>
void Strings::Add(const Line& line) {
  if constexpr (std::is_convertible_v<const Line&, QStringView>) {
    addLine(QStringView(line));
  } else {
    line_.clear();
    line_ += line;
    addLine(line_);
  }
}

template <typename Change>
void TextView::unrecorded(Change change) {
  settlePromises();
  tellOfLastEdit();
  const long events = SendScintilla(SCI_GETMODEVENTMASK);
  SendScintilla(SCI_SETMODEVENTMASK, 0UL);
  SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
  change();
  SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
  SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(events));
  changedUnrecorded();
}

}  // namespace platform
