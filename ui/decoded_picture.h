// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace lgc {

// A picture stored as its pixels, so that showing it needs no PNG decoder: a 16-byte header
// (a mark, the width, the height and the QImage::Format, each a 32-bit number in the byte order
// of the machine that wrote it) and then the rows, 4 bytes a pixel, without padding. The build
// writes one from each PNG of the window; the PNGs stay the pictures a designer edits.

// The pixels of `image` in that form: opaque pictures as RGB32, the others premultiplied.
QByteArray EncodeDecodedPicture(const QImage& image);

// The picture in `bytes`, its pixels used in place, or a null image where `bytes` is not such a
// picture (another mark or byte order, a format other than the two above, a wrong length).
QImage DecodeDecodedPicture(QByteArray bytes);

// The same for bytes that stay in place for the life of the program, such as an uncompressed
// resource: the image reads its pixels there and copies them only if it is written to. Where
// the pixels do not start on a 4-byte boundary, as QImage needs, they are copied once.
QImage DecodeDecodedPicture(const uchar* data, qsizetype size);

} // namespace lgc
