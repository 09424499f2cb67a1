#include "scripts/Quoting.h"

#include <array>

#include "platform/CodePage.h"

namespace {

void appendHex(QString& out, const char* prefix, uint value, int digits) {
  out += QLatin1String(prefix);
  out += QString::number(value, 16).toUpper().rightJustified(digits, u'0');
}

bool startsWithAt(QStringView text, qsizetype at, QLatin1String what) {
  return text.sliced(at).startsWith(what, Qt::CaseInsensitive);
}

// Printable ASCII but for the characters that some place changes, and Latin-1 letters: the
// text of almost every value, which each function gives back unchanged. One look-up a character,
// as a list of 10^6 addresses passes through here.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x7F; ++c) plain[c] = true;
  for (char16_t c : u"\\<&\"'") plain[c] = false;
  for (int c = 0xA0; c <= 0xFF; ++c) plain[c] = true;
  return plain;
}();

bool isPlain(QStringView text) {
  for (QChar c : text)
    if (c.unicode() > 0xFF || !kPlain[c.unicode()]) return false;
  return true;
}

// A character outside the code page as a numeric character reference; a surrogate pair is one
// character, a lone surrogate cannot be represented and stands as the replacement character.
qsizetype appendReference(QString& out, QStringView text, qsizetype i) {
  char32_t c = text[i].unicode();
  qsizetype used = 1;
  if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
    c = QChar::surrogateToUcs4(text[i], text[i + 1]);
    used = 2;
  } else if (QChar::isSurrogate(c)) {
    c = 0xFFFD;
  }
  out += QStringLiteral("&#%1;").arg(uint(c));
  return used;
}

}  // namespace

QString jsString(QStringView text, QChar quote) {
  if (isPlain(text)) return text.toString();
  QString out;
  out.reserve(text.size() + 16);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\\' || c == quote) {
      out += u'\\';
      out += c;
    } else if (c == u'\n') {
      out += QLatin1String("\\n");
    } else if (c == u'\r') {
      out += QLatin1String("\\r");
    } else if (c == u'<' && startsWithAt(text, i, QLatin1String("</"))) {
      out += QLatin1String("<\\/");
      ++i;
    } else if (c == u'<' && (startsWithAt(text, i, QLatin1String("<!--")) ||
                             startsWithAt(text, i, QLatin1String("<script")))) {
      out += QLatin1String("\\x3C");
    } else if (c.unicode() < 0x20 && c != u'\t') {
      appendHex(out, "\\x", c.unicode(), 2);
    } else if (!platform::isInWindows1252(c.unicode())) {
      // Each half of a surrogate pair is its own escape, as JavaScript strings count them.
      appendHex(out, "\\u", c.unicode(), 4);
    } else {
      out += c;
    }
  }
  return out;
}

QStringView jsString(QStringView text, QString& quoted, QChar quote) {
  if (isPlain(text)) return text;
  quoted = jsString(text, quote);
  return quoted;
}

QString htmlAttribute(QStringView text, QChar quote) {
  if (isPlain(text)) return text.toString();
  QString out;
  out.reserve(text.size() + 16);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'&') {
      out += QLatin1String("&amp;");
    } else if (c == quote) {
      out += quote == u'"' ? QLatin1String("&quot;") : QLatin1String("&#39;");
    } else if (!platform::isInWindows1252(c.unicode())) {
      i += appendReference(out, text, i) - 1;
    } else {
      out += c;
    }
  }
  return out;
}

QString htmlText(QStringView text) {
  if (isPlain(text)) return text.toString();
  QString out;
  out.reserve(text.size() + 16);
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (platform::isInWindows1252(text[i].unicode()))
      out += text[i];
    else
      i += appendReference(out, text, i) - 1;
  }
  return out;
}
