// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CodeView.h"

#include <Qsci/qscilexerhtml.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>
#include <cmath>

#include "platform/CodePage.h"
#include "platform/Files.h"

namespace platform {
namespace {

// Lines go into the component in parts of about this many characters while they are generated.
constexpr qsizetype kPartSize = 1 << 20;

// The contrast ratio of two colours, as the Web Content Accessibility Guidelines define it.
double contrast(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto channel = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour, darker on light paper or lighter on dark paper, until it reads well on the paper.
QColor readableOn(QColor colour, const QColor& paper) {
  const bool darkPaper = paper.lightness() < 128;
  for (int step = 0; step < 20 && contrast(colour, paper) < 4.5; ++step)
    colour = darkPaper ? colour.lighter(115) : colour.darker(115);
  if (contrast(colour, paper) < 4.5) colour = darkPaper ? Qt::white : Qt::black;
  return colour;
}

}  // namespace

// Copied text as the clipboard's plain text, with CR LF for each line break, made only when a
// program asks for it: the one way text leaves the view, for Copy, Ctrl+C, the X11 selection and
// a drag. Copy's text stays in the view until it changes, when the view makes it at once, so the
// copy stays what was selected; the others hold the text that QScintilla gave them.
class ClipboardPromise : public QMimeData {
 public:
  ClipboardPromise(const CodeView& view, qsizetype start, qsizetype end)
      : view_(&view), start_(start), end_(end) {}
  explicit ClipboardPromise(QByteArray utf8)
      : view_(nullptr), start_(0), end_(0), held_(std::move(utf8)) {}

  QStringList formats() const override {
    return {QStringLiteral("text/plain"), QStringLiteral("text/plain;charset=utf-8")};
  }
  bool hasFormat(const QString& mimeType) const override { return formats().contains(mimeType); }
  // Keeps the text itself, as it is now.
  void settle() {
    if (!made_) make();
    view_ = nullptr;
  }

 protected:
  // The text as UTF-8, which the clipboard hands on; Qt gives it as a string where one is asked.
  QVariant retrieveData(const QString& mimeType, QMetaType) const override {
    if (!formats().contains(mimeType)) return {};
    if (!made_) make();
    return crLf_;
  }

 private:
  // Read in place from the view (or from the text held) and written once.
  void make() const {
    crLf_ = withCrLf(view_ ? view_->bytesInPlace(start_, end_) : QByteArrayView(held_));
    held_.clear();
    made_ = true;
  }

  const CodeView* view_;
  qsizetype start_, end_;
  mutable QByteArray held_;
  mutable QByteArray crLf_;
  mutable bool made_ = false;
};

void CodeLines::Clear() {
  view_.gathered_.clear();
  // Emptying is no step to undo: the listing is replaced, not edited.
  view_.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0UL);
  view_.SendScintilla(QsciScintillaBase::SCI_CLEARALL);
  view_.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
  view_.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1UL);
}

int CodeLines::Count() const {
  view_.flush();
  const int lines = view_.lines();
  const long length = view_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  // The text ends in a line break, or is empty: its last line holds nothing.
  const bool lastEmpty =
      length == 0 || view_.SendScintilla(QsciScintillaBase::SCI_GETCHARAT, length - 1) == '\n';
  return lastEmpty ? lines - 1 : lines;
}

QString CodeLines::operator[](int index) const {
  view_.flush();
  QString line = view_.text(index);
  if (line.endsWith(QLatin1Char('\n'))) line.chop(1);
  return line;
}

QString CodeLines::content(QChar* lineSeparator) const {
  view_.flush();
  *lineSeparator = QLatin1Char('\n');
  const long length = view_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  return QString::fromUtf8(view_.bytesInPlace(0, length));
}

FileParts CodeLines::BytesInParts() const {
  view_.flush();
  const long length = view_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  return toWindows1252InParts(view_.bytesInPlace(0, length));
}

QString& CodeLines::gathered() {
  return view_.gathered_;
}

void CodeLines::lineGathered() {
  // A long listing goes in while it is generated, a part at a time; the rest once the handler
  // that adds it is done, or as soon as anything reads it.
  if (view_.gathered_.size() >= kPartSize) view_.flush();
  if (!view_.gathered_.isEmpty()) view_.flushSoon();
}

CodeView::CodeView(QWidget* parent, Bounds bounds, const QFont& font) : QsciScintilla(parent) {
  setGeometry(bounds.rect());
  setUtf8(true);
  setEolMode(EolUnix);
  SendScintilla(SCI_SETPASTECONVERTENDINGS, 1UL);
  setWrapMode(WrapNone);
  setMarginWidth(0, 0);
  setMarginWidth(1, 0);
  setMarginWidth(2, 0);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The horizontal scroll bar reaches as far as the longest line shown so far.
  SendScintilla(SCI_SETSCROLLWIDTH, 1UL);
  SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1UL);
  // Scintilla takes one family and sizes in points: the window's font as Qt resolved it, the
  // family it found installed and, for the pixels it was given, the points that make them.
  const QFontInfo resolved(font);
  QFont text(resolved.family());
  text.setPointSizeF(resolved.pointSizeF());
  setFont(text);
  lexer_ = new QsciLexerHTML(this);
  lexer_->setDefaultFont(text);
  lexer_->setFont(text, -1);
  setLexer(lexer_);
  colour();
  // The copy on the clipboard keeps what was selected, whatever is edited afterwards.
  connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
          [this](int, int type, const char*, int, int, int, int, int, int, int) {
            if (type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)) settlePromise();
          });
}

CodeView::~CodeView() {
  // A copy still on the clipboard keeps its text when the view goes.
  settlePromise();
}

void CodeView::colour() {
  const QColor paper = palette().color(QPalette::Base);
  const QColor ink = palette().color(QPalette::Text);
  lexer_->setDefaultPaper(paper);
  lexer_->setDefaultColor(ink);
  lexer_->setPaper(paper, -1);
  for (int style = 0; style <= QsciScintillaBase::STYLE_MAX; ++style)
    if (!lexer_->description(style).isEmpty())
      lexer_->setColor(readableOn(lexer_->defaultColor(style), paper), style);
  setSelectionBackgroundColor(palette().color(QPalette::Highlight));
  setSelectionForegroundColor(palette().color(QPalette::HighlightedText));
  setCaretForegroundColor(ink);
}

void CodeView::changeEvent(QEvent* e) {
  QsciScintilla::changeEvent(e);
  if (e->type() == QEvent::PaletteChange) colour();
}

QByteArrayView CodeView::bytesInPlace(qsizetype start, qsizetype end) const {
  if (end <= start) return {};
  // Scintilla moves its gap out of the range and gives its own bytes, valid until the next change.
  auto* self = const_cast<CodeView*>(this);
  const char* text = reinterpret_cast<const char*>(static_cast<intptr_t>(self->SendScintilla(
      SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), static_cast<long>(end - start))));
  return QByteArrayView(text, end - start);
}

void CodeView::flush() {
  if (gathered_.isEmpty()) return;
  const QByteArray part = gathered_.toUtf8();
  gathered_.clear();
  settlePromise();
  // QScintilla's handling of each change notification costs time in the length of the whole
  // text, so a long listing appended in parts would take time squared; the appended lines are
  // no edit anyone needs to hear of (nor undo).
  const long events = SendScintilla(SCI_GETMODEVENTMASK);
  SendScintilla(SCI_SETMODEVENTMASK, 0UL);
  SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
  const long length = SendScintilla(SCI_GETLENGTH);
  // A last line without its line break gets one before more lines follow it.
  if (length > 0 && SendScintilla(SCI_GETCHARAT, length - 1) != '\n')
    SendScintilla(SCI_APPENDTEXT, 1UL, "\n");
  SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(part.size()), part.constData());
  SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
  SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(events));
}

void CodeView::settlePromise() {
  if (!promise_) return;
  promise_->settle();
  promise_ = nullptr;
}

void CodeView::flushSoon() {
  if (flushScheduled_) return;
  flushScheduled_ = true;
  QTimer::singleShot(0, this, [this] {
    flushScheduled_ = false;
    flush();
  });
}

bool CodeView::event(QEvent* e) {
  // Whatever may read or change the text acts on all of it.
  if (e->type() == QEvent::Show || e->type() == QEvent::KeyPress ||
      e->type() == QEvent::ShortcutOverride)
    flush();
  return QsciScintilla::event(e);
}

void CodeView::keyPressEvent(QKeyEvent* e) {
  // Tab and Shift+Tab move the focus on, as in the other controls; a tab is never typed.
  if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) &&
      !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    focusNextPrevChild(e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier));
    return;
  }
  QsciScintilla::keyPressEvent(e);
}

bool CodeView::focusNextPrevChild(bool next) {
  return QWidget::focusNextPrevChild(next);
}

QMimeData* CodeView::toMimeData(const QByteArray& text, bool) const {
  return new ClipboardPromise(text);
}

void CodeView::CopyToClipboard() {
  flush();
  if (!hasSelectedText()) return;
  const long start = SendScintilla(SCI_GETSELECTIONSTART);
  const long end = SendScintilla(SCI_GETSELECTIONEND);
  auto* promise = new ClipboardPromise(*this, start, end);
  settlePromise();
  promise_ = promise;
  QApplication::clipboard()->setMimeData(promise);
}

void CodeView::SelectAll() {
  flush();
  setFocus();
  selectAll();
}

}  // namespace platform
