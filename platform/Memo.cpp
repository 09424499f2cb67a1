#include "platform/Memo.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/CodePage.h"
#include "platform/Files.h"

namespace platform {
namespace {

// The text with CR LF in place of each separator, in one pass (QString::replace grows the
// string once per line, which is slow for long listings).
QString withCrLf(QStringView text, QChar separator) {
  QString result(text.size() + text.count(separator), Qt::Uninitialized);
  QChar* out = result.data();
  for (QChar c : text) {
    if (c == separator) {
      *out++ = QLatin1Char('\r');
      c = QLatin1Char('\n');
    }
    *out++ = c;
  }
  return result;
}

QString withoutCr(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace

void Strings::Clear() {
  memo_.gathered_.clear();
  memo_.clear();
}

int Strings::Count() const {
  if (memo_.onlyGathered()) return int(memo_.gathered_.count(QLatin1Char('\n')));
  memo_.flush();
  const QTextDocument* document = memo_.document();
  int count = document->blockCount();
  if (document->lastBlock().length() <= 1) --count;  // the text ends in a line break, or is empty
  return count;
}

QString Strings::operator[](int index) const {
  memo_.flush();
  return memo_.document()->findBlockByNumber(index).text();
}

LineViews Strings::Views() const {
  LineViews views;
  QChar separator;
  views.text = memo_.content(&separator);
  if (views.text.isEmpty()) return views;
  views.lines = QStringView(views.text).split(separator);
  if (views.lines.last().isEmpty()) views.lines.removeLast();  // after a final line break
  return views;
}

QStringList Strings::Items() const {
  QStringList items;
  for (QStringView line : Views().lines) items << line.toString();
  return items;
}

QString Strings::Text() const {
  QChar separator;
  const QString content = memo_.content(&separator);
  return withCrLf(content, separator);
}

QByteArray Strings::Bytes() const {
  QChar separator;
  const QString content = memo_.content(&separator);
  return toWindows1252(content, separator);
}

void Strings::SaveToFile(const QString& path) const {
  writeFile(path, Bytes());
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
  }
}

void Memo::lineGathered() {
  gathered_ += QLatin1Char('\n');
  // A memo on screen shows new lines once the handler that adds them is done.
  if (isVisible() && !flushScheduled_) {
    flushScheduled_ = true;
    QMetaObject::invokeMethod(
        this, [this] { flush(); }, Qt::QueuedConnection);
  }
}

bool Memo::onlyGathered() const {
  return !gathered_.isEmpty() && document()->isEmpty();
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

void Memo::flush() {
  flushScheduled_ = false;
  if (gathered_.isEmpty()) return;
  if (document()->isEmpty()) {
    // One replacement, without undo steps, is far cheaper than inserting the lines one by one.
    setPlainText(gathered_);
  } else {
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    // A last line without its line break gets one before more lines follow it.
    if (document()->lastBlock().length() > 1) gathered_.prepend(QLatin1Char('\n'));
    end.insertText(gathered_);
  }
  gathered_.clear();
}

bool Memo::event(QEvent* e) {
  // Anything that may show or read the text sees the gathered lines.
  if (e->type() == QEvent::Show || e->type() == QEvent::FocusIn || e->type() == QEvent::KeyPress)
    flush();
  return QPlainTextEdit::event(e);
}

QMimeData* Memo::createMimeDataFromSelection() const {
  auto* selection = new QMimeData;
  selection->setText(withCrLf(textCursor().selectedText(), QChar::ParagraphSeparator));
  return selection;
}

void Memo::insertFromMimeData(const QMimeData* source) {
  if (source->hasText()) insertPlainText(withoutCr(source->text()));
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
