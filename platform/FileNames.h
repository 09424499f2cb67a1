// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names as the file system holds them: bytes, which need not be valid UTF-8. A name is kept
// in a QString that gives back exactly its bytes: valid UTF-8 is decoded as usual, and each byte
// that is not part of valid UTF-8 is kept as a lone surrogate, U+DC80 to U+DCFF (the escape
// Python's file names use), which valid UTF-8 can never hold. So a name that is not UTF-8 never
// becomes U+FFFD and then another file's name.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform {

// The name's bytes kept in a QString.
QString nameFromBytes(QByteArrayView bytes);

// The bytes of a name made by nameFromBytes, or typed (then its UTF-8).
QByteArray bytesOfName(QStringView name);

// The name for a message: each byte kept by nameFromBytes shown as \xHH.
QString shownName(QStringView name);

}  // namespace platform
