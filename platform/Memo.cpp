// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Memo.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "platform/CodePage.h"
#include "platform/Files.h"

namespace platform {
namespace {

// Qt's word wrapping looks for the end of a word before it breaks a line inside it, so one word
// of n characters costs time in n squared: a pasted line of 10^5 characters without a blank took
// a second to lay out, 10^6 more than a minute. Text holding a word longer than this wraps
// anywhere instead, as word wrapping breaks such a word anyway.
constexpr qsizetype kLongestWrappedWord = 4096;

bool hasOverlongWord(QStringView text) {
  qsizetype word = 0;
  for (QChar c : text) {
    word = c.isSpace() ? 0 : word + 1;
    if (word > kLongestWrappedWord) return true;
  }
  return false;
}

// A memo on screen takes gathered lines in parts of about this many characters: the first part
// fills more than a screen, the others take a few milliseconds each.
constexpr qsizetype kFirstPartSize = 64 * 1024;
constexpr qsizetype kPartSize = 512 * 1024;

QString withoutCr(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace

void MemoLines::Clear() {
  memo_.clearGathered();
  memo_.clear();
}

QString MemoLines::content(QChar* lineSeparator) const {
  return memo_.content(lineSeparator);
}

QString& MemoLines::gathered() {
  return memo_.gathered_;
}

void MemoLines::lineGathered() {
  memo_.lineGathered();
}

int MemoLines::Count() const {
  if (memo_.onlyGathered()) return int(memo_.gathered_.count(QLatin1Char('\n')));
  memo_.flush();
  const QTextDocument* document = memo_.document();
  int count = document->blockCount();
  if (document->lastBlock().length() <= 1) --count;  // the text ends in a line break, or is empty
  return count;
}

QString MemoLines::operator[](int index) const {
  memo_.flush();
  return memo_.document()->findBlockByNumber(index).text();
}

LineViews Strings::Views() const {
  LineViews views;
  QChar separator;
  views.text = content(&separator);
  if (views.text.isEmpty()) return views;
  views.lines = QStringView(views.text).split(separator);
  if (views.lines.last().isEmpty()) views.lines.removeLast();  // after a final line break
  return views;
}

QString Strings::PlainText() const {
  QChar separator;
  QString text = content(&separator);
  if (separator != QLatin1Char('\n')) text.replace(separator, QLatin1Char('\n'));
  return text;
}

QStringList Strings::Items() const {
  QStringList items;
  for (QStringView line : Views().lines) items << line.toString();
  return items;
}

QString Strings::Text() const {
  QChar separator;
  return withCrLf(content(&separator), separator);
}

QByteArray Strings::Bytes() const {
  QChar separator;
  return toWindows1252(content(&separator), separator);
}

FileParts Strings::BytesInParts() const {
  auto separator = std::make_shared<QChar>();
  auto text = std::make_shared<const QString>(content(separator.get()));
  return [text, parts = toWindows1252InParts(*text, *separator)] { return parts(); };
}

void Strings::SaveToFile(const QString& path) const {
  writeFile(path, BytesInParts());
}

Memo::Memo(QWidget* parent, Wrap wrap, Bounds bounds) : QPlainTextEdit(parent) {
  setGeometry(bounds.rect());
  // Tab and Shift+Tab move the focus on, as in the other controls; a tab is never typed.
  setTabChangesFocus(true);
  if (wrap == Wrap::None) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  } else {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Back to wrapping at word boundaries once the text that needed otherwise is gone.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
      if (document()->isEmpty()) setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    });
  }
}

void Memo::wrapAnywhereFor(QStringView text) {
  if (lineWrapMode() == QPlainTextEdit::WidgetWidth && hasOverlongWord(text))
    setWordWrapMode(QTextOption::WrapAnywhere);
}

void Memo::lineGathered() {
  // A memo on screen shows new lines once the handler that adds them is done.
  if (isVisible()) showGatheredSoon();
}

bool Memo::onlyGathered() const {
  return putUpTo_ == 0 && !gathered_.isEmpty() && document()->isEmpty();
}

QString Memo::content(QChar* lineSeparator) {
  if (onlyGathered()) {
    *lineSeparator = QLatin1Char('\n');
    return gathered_;
  }
  flush();
  *lineSeparator = QChar::ParagraphSeparator;
  // Raw text: toPlainText() would turn no-break spaces into blanks.
  return document()->toRawText();
}

void Memo::clearGathered() {
  gathered_.clear();
  putUpTo_ = 0;
}

void Memo::flush() {
  putGathered(gathered_.size());
}

void Memo::putGathered(qsizetype atLeast) {
  if (putUpTo_ >= gathered_.size()) return clearGathered();
  qsizetype upTo = gathered_.size();
  if (gathered_.size() - putUpTo_ > atLeast)  // whole lines only
    upTo = gathered_.indexOf(QLatin1Char('\n'), putUpTo_ + atLeast) + 1;
  const QString part = putUpTo_ == 0 && upTo == gathered_.size()
                           ? gathered_
                           : gathered_.sliced(putUpTo_, upTo - putUpTo_);
  wrapAnywhereFor(part);
  if (document()->isEmpty()) {
    // One replacement, without undo steps, is far cheaper than inserting the lines one by one.
    setPlainText(part);
  } else {
    // The rest of a listing shown in parts continues the replacement, without undo steps too.
    const bool continuing = putUpTo_ > 0;
    if (continuing) document()->setUndoRedoEnabled(false);
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    // A last line without its line break gets one before more lines follow it.
    if (document()->lastBlock().length() > 1) end.insertText(QStringLiteral("\n"));
    end.insertText(part);
    if (continuing) document()->setUndoRedoEnabled(true);
  }
  putUpTo_ = upTo;
  if (putUpTo_ == gathered_.size()) clearGathered();
}

void Memo::showGatheredSoon() {
  if (fillScheduled_) return;
  fillScheduled_ = true;
  // One part each time round the event loop, so the memo paints and answers in between.
  QTimer::singleShot(0, this, [this] {
    putGathered(kPartSize);
    fillScheduled_ = false;
    if (!gathered_.isEmpty()) showGatheredSoon();
  });
}

bool Memo::event(QEvent* e) {
  if (e->type() == QEvent::Show) {
    putGathered(kFirstPartSize);
    if (!gathered_.isEmpty()) showGatheredSoon();
  }
  // A key may read or change the text (a selection, a typed line): it acts on all of it.
  if (e->type() == QEvent::KeyPress) flush();
  return QPlainTextEdit::event(e);
}

bool Memo::viewportEvent(QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::Wheel) flush();
  return QPlainTextEdit::viewportEvent(e);
}

QMimeData* Memo::createMimeDataFromSelection() const {
  auto* selection = new QMimeData;
  selection->setText(withCrLf(textCursor().selectedText(), QChar::ParagraphSeparator));
  return selection;
}

void Memo::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText()) return;
  const QString text = withoutCr(source->text());
  wrapAnywhereFor(text);
  insertPlainText(text);
}

void Memo::CopyToClipboard() {
  flush();
  if (!textCursor().hasSelection()) return;
  QApplication::clipboard()->setMimeData(createMimeDataFromSelection());
}

void Memo::SelectAll() {
  flush();
  setFocus();
  selectAll();
}

}  // namespace platform
