// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripts/TypedValues.h"

#include <algorithm>
#include <cstring>

#include "scripts/Sixteen.h"

namespace {

// What a kind of value loses, beside the CRs that every kind but a number loses.
struct Rules {
  bool changes;        // anything at all: a number is taken as it is
  bool tabsGo;         // every tab
  bool breaksGo;       // every line break
  bool lastBreakGoes;  // one line break at the end
};

Rules rulesFor(ValueKind kind) {
  switch (kind) {
    case ValueKind::Text:
    case ValueKind::Font:
      return {true, false, false, true};
    case ValueKind::Link:
      return {true, true, true, true};
    case ValueKind::Lines:
      return {true, true, false, false};
    case ValueKind::Number:
      break;
  }
  return {false, false, false, false};
}

// Whether the code units from in to end change under the rules.
template <typename Unit>
bool changes(const Unit* in, const Unit* end, Rules rules) {
  if (in < end && rules.lastBreakGoes && end[-1] == Unit('\n')) return true;
  return std::any_of(in, end, [&](Unit c) {
    return c == Unit('\r') || (rules.tabsGo && c == Unit('\t')) ||
           (rules.breaksGo && c == Unit('\n'));
  });
}

// The same for bytes, each looked for by memchr, which looks at many at a time: a list of 10^6
// addresses took a fifth of the command line's time a byte at a time.
bool changes(const char* in, const char* end, Rules rules) {
  if (in < end && rules.lastBreakGoes && end[-1] == '\n') return true;
  const auto size = static_cast<std::size_t>(end - in);
  if (size == 0) return false;  // an empty text may have no data at all, even for memchr
  return std::memchr(in, '\r', size) || (rules.tabsGo && std::memchr(in, '\t', size)) ||
         (rules.breaksGo && std::memchr(in, '\n', size));
}

// Writes the code units from in to end, changed under the rules, from out on, and returns where
// they end. Nothing grows, so out may be in itself.
template <typename Unit>
Unit* change(const Unit* in, const Unit* end, Unit* out, Rules rules) {
  Unit* const start = out;
  while (in < end) {
    Unit c = *in++;
    if (c == Unit('\r')) {
      c = Unit('\n');
      if (in < end && *in == Unit('\n')) ++in;
    }
    if ((rules.tabsGo && c == Unit('\t')) || (rules.breaksGo && c == Unit('\n'))) continue;
    *out++ = c;
  }
  if (rules.lastBreakGoes && out > start && out[-1] == Unit('\n')) --out;
  return out;
}

constexpr QByteArrayView kUtf8Mark("\xEF\xBB\xBF");

// How many bytes of a mark the UTF-8 starts with.
qsizetype markIn(QByteArrayView utf8) {
  return utf8.startsWith(kUtf8Mark) ? kUtf8Mark.size() : 0;
}

bool holdsNul(QByteArrayView utf8) {
  return !utf8.isEmpty() && std::memchr(utf8.data(), 0, size_t(utf8.size())) != nullptr;
}

// Whether the bytes hold a NUL, a CR or a tab, which a list refuses or loses: one pass, sixteen
// bytes at a time, where a memchr for each took three passes over a long list.
bool holdsNulCrOrTab(QByteArrayView utf8) {
  const char* in = utf8.data();
  const char* const end = in + utf8.size();
  for (; end - in >= 16; in += 16) {
    const Sixteen bytes = sixteenAt(in);
    if (anyLane((bytes == 0) | (bytes == '\r') | (bytes == '\t'))) return true;
  }
  return std::any_of(in, end, [](char c) { return c == 0 || c == '\r' || c == '\t'; });
}

}  // namespace

std::optional<QString> TypedText(ValueKind kind, QStringView text) {
  if (text.contains(QChar(u'\0'))) return std::nullopt;
  const Rules rules = rulesFor(kind);
  if (!rules.changes) return text.toString();
  if (text.startsWith(QChar(0xFEFF))) text = text.sliced(1);
  const char16_t* const begin = text.utf16();
  const char16_t* const end = begin + text.size();
  if (!changes(begin, end, rules)) return text.toString();
  QString typed(text.size(), Qt::Uninitialized);
  char16_t* const out = reinterpret_cast<char16_t*>(typed.data());
  typed.truncate(change(begin, end, out, rules) - out);
  return typed;
}

std::optional<QByteArrayView> TypedList(QByteArrayView utf8, QByteArray& changed) {
  if (markIn(utf8) == 0 && !holdsNulCrOrTab(utf8)) return utf8;
  if (holdsNul(utf8)) return std::nullopt;
  const Rules rules = rulesFor(ValueKind::Lines);
  utf8 = utf8.sliced(markIn(utf8));
  if (!changes(utf8.begin(), utf8.end(), rules)) return utf8;
  changed.resize(utf8.size());
  changed.truncate(change(utf8.begin(), utf8.end(), changed.data(), rules) - changed.data());
  return QByteArrayView(changed);
}

bool TypeListInPlace(QByteArray& utf8) {
  const qsizetype mark = markIn(utf8);
  if (mark == 0 && !holdsNulCrOrTab(utf8)) return true;
  if (holdsNul(utf8)) return false;
  // What is left is a mark to drop or a CR or tab, which a list loses: a change either way.
  const Rules rules = rulesFor(ValueKind::Lines);
  char* const out = utf8.data();
  utf8.truncate(change(out + mark, out + utf8.size(), out, rules) - out);
  return true;
}

void ListScan::add(QByteArrayView bytes) {
  const QByteArrayView part = bytes.sliced(seen_);
  seen_ = bytes.size();
  if (part.isEmpty()) return;
  changes_ = changes_ || holdsNulCrOrTab(part);
  // The lines up to the part's last break are counted; the rest goes with the next part.
  const void* const lastBreak = ::memrchr(part.data(), '\n', size_t(part.size()));
  if (!lastBreak) return;
  const qsizetype end = static_cast<const char*>(lastBreak) - bytes.data() + 1;
  lines_ += Values::linesWithText(bytes.sliced(counted_, end - counted_));
  counted_ = end;
}

bool ListScan::typed(QByteArrayView bytes) const {
  return !changes_ && markIn(bytes) == 0;
}

qsizetype ListScan::linesWithText(QByteArrayView bytes) const {
  return lines_ + Values::linesWithText(bytes.sliced(counted_));
}
