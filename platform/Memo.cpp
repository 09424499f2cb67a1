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

// The document keeps paragraph separators; the listing's text form uses CR LF.
QString withCrLf(QString text) {
  text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
  return text;
}

QString withoutCr(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace

void Strings::Clear() {
  memo_.discardGathered();
  memo_.clear();
}

void Strings::Add(const QString& line) {
  memo_.gather(line);
}

int Strings::Count() const {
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

QStringList Strings::Items() const {
  const int count = Count();
  QStringList items;
  items.reserve(count);
  QTextBlock block = memo_.document()->begin();
  for (int i = 0; i < count; ++i, block = block.next()) items << block.text();
  return items;
}

QString Strings::Text() const {
  memo_.flush();
  // Raw text: toPlainText() would turn no-break spaces into blanks.
  return withCrLf(memo_.document()->toRawText());
}

void Strings::SaveToFile(const QString& path) const {
  writeFile(path, toWindows1252(Text()));
}

Memo::Memo(QWidget* parent, Wrap wrap) : QPlainTextEdit(parent) {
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

void Memo::gather(const QString& line) {
  gathered_ += line;
  gathered_ += QLatin1Char('\n');
  if (!flushScheduled_) {
    flushScheduled_ = true;
    QMetaObject::invokeMethod(
        this, [this] { flush(); }, Qt::QueuedConnection);
  }
}

void Memo::discardGathered() {
  gathered_.clear();
}

void Memo::flush() const {
  flushScheduled_ = false;
  if (gathered_.isEmpty()) return;
  QTextDocument* text = document();
  QTextCursor end(text);
  end.movePosition(QTextCursor::End);
  // A last line without its line break gets one before more lines follow it.
  if (text->lastBlock().length() > 1) gathered_.prepend(QLatin1Char('\n'));
  end.insertText(gathered_);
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
  selection->setText(withCrLf(textCursor().selectedText()));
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
