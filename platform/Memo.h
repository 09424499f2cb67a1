#pragma once
// A multi-line text box whose content is also a list of lines (Lines). Appended lines are
// gathered and handed to the text document in one insertion, so appending is amortised O(1) and
// a million lines cost no more than their text. The memo is the only store of its text: reading
// anything first puts the gathered lines into the document.

#include <QPlainTextEdit>

namespace platform {

class Memo;

// The lines of a memo. A final line break ends the last line and adds no line of its own; an
// empty text has no lines. The text form puts CR LF after every line.
class Strings {
 public:
  explicit Strings(Memo& memo) : memo_(memo) {}

  void Clear();
  void Add(const QString& line);
  int Count() const;
  QString operator[](int index) const;
  // All lines at once, in order.
  QStringList Items() const;

  // Each line followed by CR LF, exactly as the memo holds it.
  QString Text() const;

  // Writes Text() in the system's code page; raises platform::Error on any failure.
  void SaveToFile(const QString& path) const;

 private:
  Memo& memo_;
};

class Memo : public QPlainTextEdit {
 public:
  enum class Wrap {
    None,   // long lines scroll; both scroll bars
    Words,  // long lines wrap on screen; no scroll bars
  };
  Memo(QWidget* parent, Wrap wrap);

  Strings Lines{*this};

  // Copies the selected text, with CR LF line breaks, as plain text; nothing when none is selected.
  void CopyToClipboard();
  void SelectAll();

 protected:
  QMimeData* createMimeDataFromSelection() const override;
  void insertFromMimeData(const QMimeData* source) override;
  bool event(QEvent* event) override;

 private:
  friend class Strings;
  void gather(const QString& line);
  void discardGathered();
  void flush() const;

  // Lines appended but not yet in the document, each followed by '\n'.
  mutable QString gathered_;
  mutable bool flushScheduled_ = false;
};

}  // namespace platform
