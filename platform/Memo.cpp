// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Memo.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>
#include <cmath>

namespace platform {
namespace {

// CR LF and a lone CR become LF, in place where there is any CR at all.
void withoutCr(QByteArray& text) {
  if (!text.contains('\r')) return;
  char* out = text.data();
  const char* end = text.constData() + text.size();
  for (const char* in = out; in < end; ++in) {
    if (*in != '\r') {
      *out++ = *in;
      continue;
    }
    *out++ = '\n';
    if (in + 1 < end && in[1] == '\n') ++in;
  }
  text.truncate(out - text.constData());
}

// The clipboard's text as UTF-8, asked for as bytes: no string of it is kept beside them.
QByteArray utf8Of(const QMimeData* source) {
  if (!source || !source->hasText()) return {};
  QByteArray bytes = source->data(QStringLiteral("text/plain"));
  if (bytes.isEmpty()) bytes = source->text().toUtf8();
  withoutCr(bytes);
  return bytes;
}

// Scintilla measures every line of a wrapping view to learn its height, in the background after
// each change (some 18 µs a line here: 10^6 pasted lines kept a core busy for 18 s), and keeps
// their heights. A longer list is shown without wrapping, with a scroll bar for long lines.
constexpr int kMostLinesWrapped = 20000;

}  // namespace

Memo::Memo(QWidget* parent, Wrap wrap, Bounds bounds) : TextView(parent, bounds) {
  // A document without style bytes: the box shows its text in one style, and a byte for each
  // character would cost as much as the text.
  replaceDocument(0, SC_DOCUMENTOPTION_STYLES_NONE);
  // Pasted text loses its CRs before it reaches Scintilla, which would convert a copy.
  SendScintilla(SCI_SETPASTECONVERTENDINGS, 0UL);
  // A paste's own step in the undo history comes as SC_MOD_CONTAINER.
  SendScintilla(SCI_SETMODEVENTMASK,
                SendScintilla(SCI_GETMODEVENTMASK) | static_cast<long>(SC_MOD_CONTAINER));
  if (wrap == Wrap::None) {
    setWrapMode(WrapNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
  wraps_ = wrap == Wrap::Words;
  wrapForLength();
  // QScintilla gives itself the application's font; the box takes its window's, as every other
  // control does.
  QWidget::setFont(parent->font());
  applyFont();
}

void Memo::wrapForLengthSoon() {
  if (!wraps_ || wrapCheckScheduled_) return;
  wrapCheckScheduled_ = true;
  QTimer::singleShot(0, this, [this] {
    wrapCheckScheduled_ = false;
    wrapForLength();
  });
}

void Memo::documentReplaced() {
  // Its history is gone with the old document.
  pastes_.clear();
  step_.reset();
}

void Memo::changedUnrecorded() {
  wrapForLength();
}

void Memo::wrapForLength() {
  // What Scintilla holds: Lines.Count() would first put in lines not yet there, and this runs
  // while they go in.
  const bool wrap = wraps_ && heldLines() <= kMostLinesWrapped;
  if (wrap == (wrapMode() != WrapNone)) return;
  setWrapMode(wrap ? WrapWord : WrapNone);
  // QScintilla keeps the layout of every line of a wrapping view (some 500 bytes a line); the
  // lines on the page are enough to draw and edit it.
  SendScintilla(SCI_SETLAYOUTCACHE, static_cast<unsigned long>(SC_CACHE_PAGE));
  setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void Memo::applyFont() {
  // Scintilla takes one family and sizes in points: the font as Qt resolved it.
  const QFontInfo resolved(font());
  SendScintilla(SCI_STYLESETFONT, static_cast<unsigned long>(STYLE_DEFAULT),
                resolved.family().toUtf8().constData());
  SendScintilla(SCI_STYLESETSIZEFRACTIONAL, static_cast<unsigned long>(STYLE_DEFAULT),
                std::lround(resolved.pointSizeF() * double(SC_FONT_SIZE_MULTIPLIER)));
  colour();
}

void Memo::colour() {
  SendScintilla(SCI_STYLESETBACK, static_cast<unsigned long>(STYLE_DEFAULT),
                palette().color(QPalette::Base));
  SendScintilla(SCI_STYLESETFORE, static_cast<unsigned long>(STYLE_DEFAULT),
                palette().color(QPalette::Text));
  SendScintilla(SCI_STYLECLEARALL);
  TextView::colour();
}

void Memo::changeEvent(QEvent* e) {
  TextView::changeEvent(e);
  if (e->type() == QEvent::FontChange) applyFont();
}

QByteArray Memo::fromMimeData(const QMimeData* source, bool& rectangular) const {
  // A drop or a middle click: plain text, without CRs.
  rectangular = false;
  return utf8Of(source);
}

void Memo::paste() {
  if (isReadOnly()) return;
  // A rectangular selection, or several, is Scintilla's own to paste into.
  if (SendScintilla(SCI_GETSELECTIONS) > 1 || SendScintilla(SCI_GETSELECTIONMODE) != SC_SEL_STREAM)
    return TextView::paste();
  const QByteArray text = utf8Of(QApplication::clipboard()->mimeData());
  if (text.isEmpty()) return;
  const long start = SendScintilla(SCI_GETSELECTIONSTART);
  const long replaced = SendScintilla(SCI_GETSELECTIONEND) - start;
  // The replaced text is Scintilla's to keep; the pasted text is put in without a copy in the
  // history, which holds the paste as a step of the box's own. (Turning collection off ends any
  // action under way, so the action is made first.)
  pastes_.push_back({start, replaced, long(text.size()), {}});
  SendScintilla(SCI_BEGINUNDOACTION);
  SendScintilla(SCI_REPLACESEL, 0UL, "");
  SendScintilla(SCI_ADDUNDOACTION, static_cast<unsigned long>(pastes_.size() - 1), 0L);
  SendScintilla(SCI_ENDUNDOACTION);
  SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
  // Room for it at once: Scintilla grows its text by up to a third, copying it each time.
  SendScintilla(SCI_ALLOCATE,
                static_cast<unsigned long>(SendScintilla(SCI_GETLENGTH) + text.size() + 1));
  SendScintilla(SCI_ADDTEXT, static_cast<unsigned long>(text.size()), text.constData());
  SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
  wrapForLength();
  SendScintilla(SCI_SCROLLCARET);
}

void Memo::undo() {
  TextView::undo();
  finishStep();
}

void Memo::redo() {
  TextView::redo();
  finishStep();
}

void Memo::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Paste)) {
    paste();
    return;
  }
  TextView::keyPressEvent(e);
  // Scintilla's own keys for undo and redo.
  finishStep();
}

void Memo::modified(int type, long position, long length, int token) {
  if (type & SC_MOD_CONTAINER) {
    // Scintilla tells of the paste's step before it undoes or redoes the rest of the action;
    // the paste's part follows once it is done.
    step_ = Step{token, bool(type & SC_PERFORMED_UNDO)};
    QTimer::singleShot(0, this, [this] { finishStep(); });
    return;
  }
  if (type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)) wrapForLengthSoon();
  // A new edit ends what could be redone: the text of an undone paste is no longer needed.
  if ((type & SC_PERFORMED_USER) && !finishing_)
    for (Paste& paste : pastes_) paste.undone = QByteArray();
  TextView::modified(type, position, length, token);
}

void Memo::finishStep() {
  if (!step_) return;
  const Step step = *std::exchange(step_, std::nullopt);
  if (step.paste < 0 || step.paste >= int(pastes_.size())) return;
  Paste& paste = pastes_[size_t(step.paste)];
  finishing_ = true;
  SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
  if (step.undo) {
    // The replaced text is back before the pasted text, which leaves the box for the step.
    const long from = paste.position + paste.replaced;
    paste.undone = bytesInPlace(from, from + paste.length).toByteArray();
    SendScintilla(SCI_DELETERANGE, static_cast<unsigned long>(from), paste.length);
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(paste.position), from);
  } else {
    // The replaced text is gone again; the pasted text comes back where it stood.
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(paste.position), paste.position);
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(paste.undone.size()),
                  paste.undone.constData());
    paste.undone = QByteArray();
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(paste.position + paste.length));
  }
  SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
  finishing_ = false;
  wrapForLength();
}

}  // namespace platform
