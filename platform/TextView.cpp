// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextView.h"

#include <malloc.h>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QStringEncoder>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/CodePage.h"
#include "platform/Contrast.h"
#include "platform/Files.h"
#include "scripts/Listing.h"

namespace platform {
namespace {

// Appended lines are gathered in parts of about this many bytes of UTF-8.
constexpr qsizetype kPartSize = 1 << 20;
// Appending a text this long trims the heap afterwards.
constexpr qsizetype kTrimAfter = 32 << 20;

}  // namespace

// Copied text as the clipboard's plain text, with CR LF for each line break, made only when a
// program asks for it: the one way text leaves the view, for Copy, Ctrl+C, the X11 selection and
// a drag. The text stays in the view until it changes, when the view makes the copy at once, so
// the copy stays what was selected.
class ClipboardPromise : public QMimeData {
 public:
  ClipboardPromise(const TextView& view, qsizetype start, qsizetype end)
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
  // Gives up what was not made: nothing is left to hand over.
  void abandon() {
    if (!made_) held_.clear();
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

  const TextView* view_;
  qsizetype start_, end_;
  mutable QByteArray held_;
  mutable QByteArray crLf_;
  mutable bool made_ = false;
};

QStringList Strings::Items() const {
  const QString text = PlainText();
  QStringList items = text.split(QLatin1Char('\n'));
  if (items.last().isEmpty()) items.removeLast();  // after a final line break, or no text
  return items;
}

QString Strings::PlainText() const {
  return QString::fromUtf8(Utf8InPlace());
}

QString Strings::Text() const {
  return QString::fromUtf8(withCrLf(Utf8InPlace()));
}

QByteArray Strings::Bytes() const {
  QByteArray bytes;
  const FileParts parts = BytesInParts();
  for (QByteArrayView part = parts(); !part.isEmpty(); part = parts()) bytes += part;
  return bytes;
}

void Strings::SaveToFile(const QString& path, const std::optional<FileIdentity>& asked) const {
  if (asked) return writeFile(path, BytesInParts(), *asked);
  writeFile(path, BytesInParts());
}

void TextLines::Clear() {
  view_.gathered_.clear();
  view_.gatheredLength_ = 0;
  view_.parts_.clear();
  // Emptying is no step to undo, nor an edit to tell of: the text is replaced, not edited.
  view_.unrecorded([this] {
    view_.roomKept_ =
        std::max(view_.roomKept_, view_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
    view_.SendScintilla(QsciScintillaBase::SCI_CLEARALL);
    view_.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
  });
}

int TextLines::Count() const {
  view_.flush();
  return view_.heldLines();
}

QString TextLines::operator[](int index) const {
  view_.flush();
  QString line = view_.text(index);
  if (line.endsWith(QLatin1Char('\n'))) line.chop(1);
  return line;
}

QByteArrayView TextLines::Utf8InPlace() const {
  view_.flush();
  return view_.bytesInPlace(0, view_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
}

FileParts TextLines::BytesInParts() const {
  view_.gatherPart();
  if (view_.parts_.isEmpty() || view_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH) > 0)
    return toWindows1252InParts(Utf8InPlace());
  // Lines not yet in the view (a Preview's) are written from their parts, as they are: the view
  // takes them later, if it is shown. The parts are shared, so they stay what they are now.
  return [parts = view_.parts_, next = qsizetype(0), bytes = QByteArray()]() mutable {
    if (next == parts.size()) return QByteArrayView();
    bytes = toWindows1252(QByteArrayView(parts[next++]));
    return QByteArrayView(bytes);
  };
}

void TextLines::addLine(QStringView line) {
  // Encoded as it comes, into the part being gathered: no string of the lines is kept.
  QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
  // A UTF-16 unit takes at most 3 bytes.
  ended(encoder.appendToBuffer(roomFor(3 * line.size() + 1), line));
}

void TextLines::addUtf8Line(QByteArrayView line) {
  ended(std::copy(line.begin(), line.end(), roomFor(line.size() + 1)));
}

void TextLines::addAsciiLine(std::initializer_list<QByteArrayView> pieces) {
  ended(Listing::join(pieces, roomFor(Listing::lengthOf(pieces) + 1)));
}

char* TextLines::roomFor(qsizetype bytes) {
  // The part is sized ahead, its length kept aside, so that a line costs no resizing.
  QByteArray& part = view_.gathered_;
  const qsizetype used = view_.gatheredLength_;
  if (part.size() - used < bytes) part.resize(std::max(used + bytes, kPartSize + kPartSize / 4));
  return part.data() + used;
}

void TextLines::ended(char* end) {
  *end++ = '\n';
  view_.gatheredLength_ = end - view_.gathered_.constData();
  // The rest once the handler that adds the lines is done, or as soon as anything reads them.
  if (view_.gatheredLength_ >= kPartSize) view_.gatherPart();
  view_.flushSoon();
}

TextView::TextView(QWidget* parent, Bounds bounds) : QsciScintilla(parent) {
  setGeometry(bounds.rect());
  setUtf8(true);
  setEolMode(EolUnix);
  SendScintilla(SCI_SETPASTECONVERTENDINGS, 1UL);
  setMarginWidth(0, 0);
  setMarginWidth(1, 0);
  setMarginWidth(2, 0);
  // The text and the caret keep a few pixels from the frame.
  SendScintilla(SCI_SETMARGINLEFT, 0UL, 4L);
  SendScintilla(SCI_SETMARGINRIGHT, 0UL, 4L);
  // No annotations: where they may show, Scintilla lays out every inserted line at once to learn
  // its height (a paste of 10^6 lines into a wrapping view took 18 s).
  SendScintilla(SCI_ANNOTATIONSETVISIBLE, static_cast<unsigned long>(ANNOTATION_HIDDEN));
  // QScintilla would tell screen readers of every insertion and deletion itself, counting the
  // characters from the start of the text each time, listening or not: a keystroke at the end of
  // a long listing took most of a second. Scintilla passes on an edit when any bit of its kind is
  // asked for, so only the notices before an edit are asked for; the view tells of edits itself
  // (tellOfEdit).
  SendScintilla(SCI_SETMODEVENTMASK,
                static_cast<unsigned long>(SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE));
  connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
          [this](int position, int type, const char*, int length, int, int, int, int, int token,
                 int) { modified(type, position, length, token); });
  connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
    if (updated & (SC_UPDATE_SELECTION | SC_UPDATE_CONTENT)) tellOfCaret();
  });
}

TextView::~TextView() {
  // A copy still on the clipboard keeps its text when the view goes, for a clipboard manager to
  // take over as the program ends; the X11 selection ends with the program, so its copy is never
  // made then (it would cost the whole text once more).
  const QMimeData* clipboard = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
  for (const QPointer<ClipboardPromise>& promise : std::exchange(promises_, {})) {
    if (!promise) continue;
    if (promise == clipboard)
      promise->settle();
    else
      promise->abandon();
  }
}

void TextView::modified(int type, long position, long length, int) {
  if (!(type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE))) return;
  // The copy on the clipboard keeps what was selected, whatever is edited afterwards.
  settlePromises();
  tellOfEdit(type, position, length);
}

void TextView::colour() {
  setSelectionBackgroundColor(palette().color(QPalette::Highlight));
  setSelectionForegroundColor(palette().color(QPalette::HighlightedText));
  setCaretForegroundColor(palette().color(QPalette::Text));
}

void TextView::changeEvent(QEvent* e) {
  QsciScintilla::changeEvent(e);
  if (e->type() == QEvent::PaletteChange) colour();
}

QByteArrayView TextView::bytesInPlace(qsizetype start, qsizetype end) const {
  if (end <= start) return {};
  // Scintilla moves its gap out of the range and gives its own bytes, valid until the next change.
  auto* self = const_cast<TextView*>(this);
  const char* text = reinterpret_cast<const char*>(static_cast<intptr_t>(self->SendScintilla(
      SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), static_cast<long>(end - start))));
  return QByteArrayView(text, end - start);
}

void TextView::keepLineIndex() const {
  if (lineIndexKept_) return;
  SendScintilla(SCI_ALLOCATELINECHARACTERINDEX,
                static_cast<unsigned long>(SC_LINECHARACTERINDEX_UTF16));
  lineIndexKept_ = true;
}

int TextView::offsetOf(long position) const {
  keepLineIndex();
  const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
  const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
  return int(SendScintilla(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line),
                           long(SC_LINECHARACTERINDEX_UTF16)) +
             SendScintilla(SCI_COUNTCODEUNITS, static_cast<unsigned long>(lineStart), position));
}

long TextView::positionOf(int offset) const {
  const long length = SendScintilla(SCI_GETLENGTH);
  if (offset < 0 || offset >= characterCount()) return length;
  const long line = SendScintilla(SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(offset),
                                  long(SC_LINECHARACTERINDEX_UTF16));
  const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
  const long lineOffset = SendScintilla(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line),
                                        long(SC_LINECHARACTERINDEX_UTF16));
  return SendScintilla(SCI_POSITIONRELATIVECODEUNITS, static_cast<unsigned long>(lineStart),
                       offset - lineOffset);
}

int TextView::characterCount() const {
  return offsetOf(SendScintilla(SCI_GETLENGTH));
}

int TextView::heldLines() const {
  const long length = SendScintilla(SCI_GETLENGTH);
  // The text ends in a line break, or is empty: its last line holds nothing.
  const bool lastEmpty = length == 0 || SendScintilla(SCI_GETCHARAT, length - 1) == '\n';
  return lastEmpty ? lines() - 1 : lines();
}

void TextView::tellOfEdit(int type, long position, long length) {
  if (!QAccessible::isActive() || length <= 0) return;
  tellOfLastEdit();
  // Scintilla tells before the edit: removed text is read now, inserted text once it is in.
  untold_ = Edit{bool(type & SC_MOD_BEFOREINSERT), offsetOf(position), position, length, {}};
  if (!untold_->inserted)
    untold_->removed = QString::fromUtf8(bytesInPlace(position, position + length));
  QTimer::singleShot(0, this, [this] { tellOfLastEdit(); });
}

void TextView::tellOfLastEdit() {
  if (!untold_) return;
  const Edit edit = *std::exchange(untold_, std::nullopt);
  if (edit.inserted) {
    const QString inserted =
        QString::fromUtf8(bytesInPlace(edit.position, edit.position + edit.length));
    QAccessibleTextInsertEvent event(this, edit.offset, inserted);
    QAccessible::updateAccessibility(&event);
  } else {
    QAccessibleTextRemoveEvent event(this, edit.offset, edit.removed);
    QAccessible::updateAccessibility(&event);
  }
}

void TextView::tellOfCaret() {
  if (!QAccessible::isActive()) return;
  tellOfLastEdit();
  const int start = offsetOf(SendScintilla(SCI_GETSELECTIONSTART));
  const int end = offsetOf(SendScintilla(SCI_GETSELECTIONEND));
  if (start != toldSelectionStart_ || end != toldSelectionEnd_) {
    // A selection made, changed or gone; an empty one moving with the caret is no news.
    const bool news = start != end || toldSelectionStart_ != toldSelectionEnd_;
    toldSelectionStart_ = start;
    toldSelectionEnd_ = end;
    if (news) {
      QAccessibleTextSelectionEvent event(this, start, end);
      QAccessible::updateAccessibility(&event);
    }
  }
  const int caret = offsetOf(SendScintilla(SCI_GETCURRENTPOS));
  if (caret == toldCaret_) return;
  toldCaret_ = caret;
  QAccessibleTextCursorEvent event(this, caret);
  QAccessible::updateAccessibility(&event);
}

void TextView::replaceDocument(qsizetype size, long options) {
  const long document =
      SendScintilla(SCI_CREATEDOCUMENT, static_cast<unsigned long>(size), options);
  SendScintilla(SCI_SETDOCPOINTER, 0UL, document);
  SendScintilla(SCI_RELEASEDOCUMENT, 0UL, document);  // the view holds it now
  // The code page and the line ends are the document's own.
  setUtf8(true);
  setEolMode(EolUnix);
  lineIndexKept_ = false;
  roomKept_ = 0;
  documentReplaced();
}

void TextView::gatherPart() {
  if (gatheredLength_ == 0) return;
  gathered_.truncate(std::exchange(gatheredLength_, 0));
  parts_.append(std::exchange(gathered_, QByteArray()));
}

void TextView::flush() {
  gatherPart();
  if (parts_.isEmpty()) return;
  qsizetype size = 0;
  // QScintilla's handling of each change notification costs time in the length of the whole
  // text, so a long text appended in parts would take time squared; the appended lines are no
  // edit anyone needs to hear of (nor undo).
  unrecorded([this, &size] {
    const long length = SendScintilla(SCI_GETLENGTH);
    // Scintilla grows its text (and its style bytes) by up to a third as it is appended to,
    // copying it each time: room for the whole text is made once, at its size. One byte more
    // for a line break, one for the gap Scintilla keeps.
    size = length + 2;
    for (const QByteArray& part : parts_) size += part.size();
    // An emptied view keeps the room of the longest text it held: a text of less than half of
    // that goes into a new document of its size, which frees the room; a longer one uses it,
    // as its memory is in place already.
    if (length == 0 && size < roomKept_ / 2) {
      replaceDocument(size, SendScintilla(SCI_GETDOCUMENTOPTIONS));
      SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);  // each document records edits or not
    } else {
      SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(size));
    }
    // A last line without its line break gets one before more lines follow it.
    if (length > 0 && SendScintilla(SCI_GETCHARAT, length - 1) != '\n')
      SendScintilla(SCI_APPENDTEXT, 1UL, "\n");
    for (QByteArray& part : parts_) {
      SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(part.size()), part.constData());
      part = QByteArray();
    }
  });
  parts_.clear();
  // The parts were below glibc's threshold for memory of its own mapping: freed, they stay in
  // the heap, resident, until it is trimmed (which costs some milliseconds).
  if (size >= kTrimAfter) malloc_trim(0);
}

void TextView::keep(ClipboardPromise* promise) const {
  // Promises that the clipboard let go of are gone.
  promises_.removeIf([](const QPointer<ClipboardPromise>& p) { return p.isNull(); });
  promises_.append(promise);
}

void TextView::settlePromises() {
  for (const QPointer<ClipboardPromise>& promise : std::exchange(promises_, {}))
    if (promise) promise->settle();
}

void TextView::flushSoon() {
  if (flushScheduled_) return;
  flushScheduled_ = true;
  QTimer::singleShot(0, this, [this] {
    flushScheduled_ = false;
    flush();
  });
}

bool TextView::event(QEvent* e) {
  // Whatever may read or change the text acts on all of it.
  if (e->type() == QEvent::Show || e->type() == QEvent::KeyPress ||
      e->type() == QEvent::ShortcutOverride)
    flush();
  const bool handled = QsciScintilla::event(e);
  // With the focus, the frame is drawn in the selection's colour, two pixels wide, where the
  // sunken frame stands otherwise.
  if (e->type() == QEvent::Paint && hasFocus()) {
    QPainter painter(this);
    const QColor ring =
        readableOn(palette().color(QPalette::Highlight), palette().color(QPalette::Window));
    painter.setPen(QPen(ring, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
  return handled;
}

bool TextView::viewportEvent(QEvent* e) {
  if (e->type() == QEvent::Paint && !paintingLeftToRight_ &&
      QGuiApplication::layoutDirection() != Qt::LeftToRight) {
    paintLeftToRight(static_cast<QPaintEvent*>(e)->region());
    return true;
  }
  return QsciScintilla::viewportEvent(e);
}

void TextView::paintLeftToRight(const QRegion& region) {
  // Scintilla draws each run of text with a painter it begins on the text area, which takes the
  // application's layout direction: right to left, every line would be laid out as a
  // right-to-left paragraph ("Array();" drawn as "Array;()"). A painter begun on a widget while
  // the widget is rendered through another painter shares that painter's state, its direction
  // too: the text area is rendered through one set to left to right, and Scintilla paints it as
  // in a left-to-right application.
  QWidget* area = viewport();
  QPainter painter(area);
  painter.setLayoutDirection(Qt::LeftToRight);
  // The painter Scintilla begins keeps where this one puts the area (its place in the window,
  // the screen's scale) only where this one has a transform of its own; rendering starts at the
  // region's corner, which so stays where it is.
  painter.setWorldTransform(QTransform());
  // This paint event's own work, done through the other painter: Qt is not to take it for a
  // paint begun inside a paint.
  area->setAttribute(Qt::WA_WState_InPaintEvent, false);
  paintingLeftToRight_ = true;
  area->render(&painter, region.boundingRect().topLeft(), region, {});
  paintingLeftToRight_ = false;
  area->setAttribute(Qt::WA_WState_InPaintEvent, true);
}

void TextView::focusInEvent(QFocusEvent* e) {
  QsciScintilla::focusInEvent(e);
  update();
}

void TextView::focusOutEvent(QFocusEvent* e) {
  QsciScintilla::focusOutEvent(e);
  update();
}

void TextView::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::SelectAll)) {
    SelectAll();
    return;
  }
  // Tab and Shift+Tab move the focus on, as in the other controls; a tab is never typed.
  if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) &&
      !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    focusNextPrevChild(e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier));
    return;
  }
  QsciScintilla::keyPressEvent(e);
}

bool TextView::focusNextPrevChild(bool next) {
  return QWidget::focusNextPrevChild(next);
}

QVariant TextView::inputMethodQuery(Qt::InputMethodQuery query) const {
  // QScintilla gives input methods the paragraph around the caret and the whole selection, which
  // in a listing without blank lines is most of the text, converted at every key; the line the
  // caret is on serves them as well.
  const long caret = SendScintilla(SCI_GETCURRENTPOS);
  const long anchor = SendScintilla(SCI_GETANCHOR);
  const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
  const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
  const long lineEnd = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
  const auto textOf = [this](long from, long to) {
    return QString::fromUtf8(bytesInPlace(from, to));
  };
  const long anchorInLine = std::clamp(anchor, lineStart, lineEnd);
  switch (query) {
    case Qt::ImSurroundingText:
      return textOf(lineStart, lineEnd);
    case Qt::ImCursorPosition:
      return int(textOf(lineStart, caret).size());
    case Qt::ImAnchorPosition:
      return int(textOf(lineStart, anchorInLine).size());
    case Qt::ImTextBeforeCursor:
      return textOf(lineStart, caret);
    case Qt::ImTextAfterCursor:
      return textOf(caret, lineEnd);
    case Qt::ImCurrentSelection:
      return textOf(std::min(caret, anchorInLine), std::max(caret, anchorInLine));
    default:
      return QsciScintilla::inputMethodQuery(query);
  }
}

QMimeData* TextView::toMimeData(const QByteArray& text, bool rectangular) const {
  // QScintilla hands over the selected bytes for the X11 selection, Ctrl+C and a drag; a plain
  // selection is read from the view itself when a program asks for it, so that no copy of a large
  // selection is kept meanwhile. A rectangular one is not one range of the text: its bytes stay.
  if (rectangular || !hasSelection()) return new ClipboardPromise(text);
  auto* promise = new ClipboardPromise(*this, SendScintilla(SCI_GETSELECTIONSTART),
                                       SendScintilla(SCI_GETSELECTIONEND));
  keep(promise);
  return promise;
}

void TextView::CopyToClipboard() {
  flush();
  if (!hasSelection()) return;
  const long start = SendScintilla(SCI_GETSELECTIONSTART);
  const long end = SendScintilla(SCI_GETSELECTIONEND);
  auto* promise = new ClipboardPromise(*this, start, end);
  keep(promise);
  QApplication::clipboard()->setMimeData(promise);
}

void TextView::SelectAll() {
  flush();
  setFocus();
  // Scintilla's own Select All hands the X11 selection a copy of the whole text at once; the
  // view selects by position instead and offers the X11 selection a promise, made when a
  // program asks.
  const long length = SendScintilla(SCI_GETLENGTH);
  SendScintilla(SCI_SETSELECTION, static_cast<unsigned long>(length), 0L);
  // What QScintilla hears when it claims a selection itself, so that it knows of this one.
  emit QSCN_SELCHANGED(length > 0);
  if (length > 0 && QApplication::clipboard()->supportsSelection()) {
    auto* promise = new ClipboardPromise(*this, 0, length);
    keep(promise);
    QApplication::clipboard()->setMimeData(promise, QClipboard::Selection);
  }
}

bool TextView::hasSelection() const {
  return !SendScintilla(SCI_GETSELECTIONEMPTY);
}

namespace {

class TextViewAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit TextViewAccessible(TextView* view)
      : QAccessibleWidget(view, QAccessible::EditableText) {}

  TextView* view() const { return static_cast<TextView*>(widget()); }
  long send(unsigned int message, unsigned long w = 0, long l = 0) const {
    return view()->SendScintilla(message, w, l);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.multiLine = true;
    s.selectableText = true;
    s.focusable = true;
    s.readOnly = view()->isReadOnly();
    s.editable = !s.readOnly;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  using QAccessibleWidget::text;  // the widget's name and description, beside the text's range
  QString text(int start, int end) const override {
    return QString::fromUtf8(
        view()->bytesInPlace(view()->positionOf(start), view()->positionOf(end)));
  }
  int characterCount() const override { return view()->characterCount(); }
  int cursorPosition() const override {
    return view()->offsetOf(send(QsciScintillaBase::SCI_GETCURRENTPOS));
  }
  void setCursorPosition(int offset) override {
    send(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(view()->positionOf(offset)));
  }

  int selectionCount() const override {
    return send(QsciScintillaBase::SCI_GETSELECTIONEMPTY) ? 0 : 1;
  }
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || selectionCount() == 0) return;
    *start = view()->offsetOf(send(QsciScintillaBase::SCI_GETSELECTIONSTART));
    *end = view()->offsetOf(send(QsciScintillaBase::SCI_GETSELECTIONEND));
  }
  void setSelection(int index, int start, int end) override {
    if (index != 0) return;
    send(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(view()->positionOf(start)),
         view()->positionOf(end));
  }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0)
      send(QsciScintillaBase::SCI_SETEMPTYSELECTION,
           static_cast<unsigned long>(send(QsciScintillaBase::SCI_GETCURRENTPOS)));
  }

  QRect characterRect(int offset) const override {
    const long position = view()->positionOf(offset);
    const long after =
        send(QsciScintillaBase::SCI_POSITIONAFTER, static_cast<unsigned long>(position));
    const auto x = [this](long p) {
      return int(send(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, p));
    };
    const int y = int(send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, position));
    const long line =
        send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const bool sameLine =
        send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(after)) == line;
    const int width = sameLine && after > position ? x(after) - x(position)
                                                   : view()->fontMetrics().averageCharWidth();
    const int height =
        int(send(QsciScintillaBase::SCI_TEXTHEIGHT, static_cast<unsigned long>(line)));
    const QPoint topLeft = view()->viewport()->mapToGlobal(QPoint(x(position), y));
    return QRect(topLeft, QSize(width, height));
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = view()->viewport()->mapFromGlobal(point);
    const long position = send(QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE,
                               static_cast<unsigned long>(local.x()), local.y());
    return position < 0 ? -1 : view()->offsetOf(position);
  }
  void scrollToSubstring(int start, int end) override {
    send(QsciScintillaBase::SCI_SCROLLRANGE, static_cast<unsigned long>(view()->positionOf(end)),
         view()->positionOf(start));
  }
  // The listing's colours are for the eye; it has no text attributes to tell.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                       int* end) const override {
    return textOf(around(view()->positionOf(offset), type), start, end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                           int* end) const override {
    const Range here = around(view()->positionOf(offset), type);
    if (here.start <= 0) return textOf({0, 0}, start, end);
    return textOf(
        around(send(QsciScintillaBase::SCI_POSITIONBEFORE, static_cast<unsigned long>(here.start)),
               type),
        start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                          int* end) const override {
    const Range here = around(view()->positionOf(offset), type);
    const long length = send(QsciScintillaBase::SCI_GETLENGTH);
    if (here.end >= length) return textOf({length, length}, start, end);
    return textOf(around(here.end, type), start, end);
  }

  void deleteText(int start, int end) override {
    const long from = view()->positionOf(start);
    send(QsciScintillaBase::SCI_DELETERANGE, static_cast<unsigned long>(from),
         view()->positionOf(end) - from);
  }
  void insertText(int offset, const QString& text) override {
    const QByteArray bytes = text.toUtf8();
    send(QsciScintillaBase::SCI_INSERTTEXT, static_cast<unsigned long>(view()->positionOf(offset)),
         reinterpret_cast<intptr_t>(bytes.constData()));
  }
  void replaceText(int start, int end, const QString& text) override {
    const QByteArray bytes = text.toUtf8();
    send(QsciScintillaBase::SCI_SETTARGETRANGE,
         static_cast<unsigned long>(view()->positionOf(start)), view()->positionOf(end));
    send(QsciScintillaBase::SCI_REPLACETARGET, static_cast<unsigned long>(bytes.size()),
         reinterpret_cast<intptr_t>(bytes.constData()));
  }

 private:
  struct Range {
    long start, end;
  };
  // The character, word or line around a position; sentences and paragraphs are lines here.
  Range around(long position, QAccessible::TextBoundaryType type) const {
    const auto at = static_cast<unsigned long>(position);
    switch (type) {
      case QAccessible::CharBoundary:
        return {position, send(QsciScintillaBase::SCI_POSITIONAFTER, at)};
      case QAccessible::WordBoundary:
        return {send(QsciScintillaBase::SCI_WORDSTARTPOSITION, at, 1),
                send(QsciScintillaBase::SCI_WORDENDPOSITION, at, 1)};
      case QAccessible::NoBoundary:
        return {0, send(QsciScintillaBase::SCI_GETLENGTH)};
      default: {
        const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, at);
        return {
            send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)),
            send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1))};
      }
    }
  }
  QString textOf(Range range, int* start, int* end) const {
    *start = view()->offsetOf(range.start);
    *end = view()->offsetOf(range.end);
    return QString::fromUtf8(view()->bytesInPlace(range.start, range.end));
  }
};

}  // namespace

QAccessibleInterface* TextView::describeToScreenReaders() {
  return new TextViewAccessible(this);
}

}  // namespace platform
