// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoding the JPEG pictures built into the program, with libjpeg. It decodes to 24-bit RGB and
// does no scaling.

#include <QByteArray>
#include <QImage>

namespace platform {

// A null image when the data is not a JPEG picture libjpeg can read.
QImage decodeJpeg(const QByteArray& data);

// Decodes a picture from the program's resources (":/splash.jpg").
QImage loadJpegResource(const QString& name);

}  // namespace platform
