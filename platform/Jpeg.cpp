// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Jpeg.h"

#include <QFile>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace platform {
namespace {

// libjpeg reports a fatal error through error_exit, which must not return: jump back out of
// the decoder instead of letting the library end the process.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf escape;
};

void leaveDecoder(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

void ignoreMessage(j_common_ptr) {}

// Holds no object with a destructor, so a jump out of libjpeg skips nothing that needs one.
bool decodeInto(jpeg_decompress_struct* info, ErrorManager* errors, const QByteArray* data,
                QImage* image) {
  if (setjmp(errors->escape)) return false;
  jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(data->constData()),
               static_cast<unsigned long>(data->size()));
  jpeg_read_header(info, TRUE);
  info->out_color_space = JCS_RGB;
  jpeg_start_decompress(info);
  *image = QImage(static_cast<int>(info->output_width), static_cast<int>(info->output_height),
                  QImage::Format_RGB888);
  while (info->output_scanline < info->output_height) {
    JSAMPROW row = image->scanLine(static_cast<int>(info->output_scanline));
    jpeg_read_scanlines(info, &row, 1);
  }
  jpeg_finish_decompress(info);
  return true;
}

}  // namespace

QImage decodeJpeg(const QByteArray& data) {
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = leaveDecoder;
  errors.base.output_message = ignoreMessage;
  jpeg_create_decompress(&info);

  QImage image;
  const bool decoded = decodeInto(&info, &errors, &data, &image);
  jpeg_destroy_decompress(&info);
  return decoded ? image : QImage();
}

QImage loadJpegResource(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return QImage();
  return decodeJpeg(file.readAll());
}

}  // namespace platform
