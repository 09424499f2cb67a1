// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileNames.h"

namespace platform {
namespace {

constexpr char16_t kKeptByte = 0xDC00;  // plus the byte, 0x80 to 0xFF

bool isKeptByte(QChar c) {
  return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF;
}

// The length of the valid UTF-8 sequence at the start of the bytes, or 0 where it is none (an
// overlong form, a surrogate, past U+10FFFF, cut short).
qsizetype validSequence(QByteArrayView bytes) {
  const auto at = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = at(0);
  if (lead < 0x80) return 1;
  qsizetype length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (bytes.size() < length || at(1) < low || at(1) > high) return 0;
  for (qsizetype i = 2; i < length; ++i)
    if (at(i) < 0x80 || at(i) > 0xBF) return 0;
  return length;
}

}  // namespace

QString nameFromBytes(QByteArrayView bytes) {
  QString name;
  name.reserve(bytes.size());
  while (!bytes.isEmpty()) {
    const qsizetype length = validSequence(bytes);
    if (length == 0) {
      name += QChar(char16_t(kKeptByte + static_cast<unsigned char>(bytes[0])));
      bytes = bytes.sliced(1);
    } else {
      name += QString::fromUtf8(bytes.first(length));
      bytes = bytes.sliced(length);
    }
  }
  return name;
}

QByteArray bytesOfName(QStringView name) {
  QByteArray bytes;
  bytes.reserve(name.size());
  qsizetype from = 0;
  for (qsizetype i = 0; i <= name.size(); ++i) {
    const bool end = i == name.size();
    if (!end && !isKeptByte(name[i])) continue;
    // A kept byte is a lone low surrogate; one that follows a high surrogate is half of a pair.
    if (!end && i > 0 && name[i - 1].isHighSurrogate()) continue;
    bytes += name.sliced(from, i - from).toUtf8();
    if (!end) bytes += char(name[i].unicode() - kKeptByte);
    from = i + 1;
  }
  return bytes;
}

QString shownName(QStringView name) {
  QString shown;
  shown.reserve(name.size());
  for (qsizetype i = 0; i < name.size(); ++i) {
    if (isKeptByte(name[i]) && !(i > 0 && name[i - 1].isHighSurrogate()))
      shown += QStringLiteral("\\x%1").arg(name[i].unicode() - kKeptByte, 2, 16, QLatin1Char('0'));
    else
      shown += name[i];
  }
  return shown;
}

}  // namespace platform
