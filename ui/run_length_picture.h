// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>

class QPainter;

namespace lgc {

// An opaque picture stored as runs of equal pixels, row by row, and drawn from them without
// ever holding the whole picture decoded: the skin, a sixth of its decoded size this way, read
// in place where the program file holds it. The form: a 16-byte header (a mark, the width, the
// height and the number of runs, each a 32-bit number in the byte order of the machine that
// wrote it), the index of each row's first run (height + 1 numbers of 32 bits), each run's pixel
// (32 bits, 0xffRRGGBB) and each run's length (16 bits). No run crosses the end of a row.

// The runs of `image`, or an empty array for a null image or one that is not opaque.
QByteArray EncodeRunLengthPicture(const QImage& image);

class RunLengthPicture {
public:
    RunLengthPicture() = default;
    // The picture in `data`, read in place for as long as the picture lives, or a null picture
    // where the bytes are not such a picture (another mark or byte order, a wrong length, runs
    // that do not fill their rows exactly).
    RunLengthPicture(const uchar* data, qsizetype size);

    bool IsNull() const { return width_ == 0; }
    QSize Size() const { return {width_, height_}; }

    // The rows `first` to `last` (both included, within the picture), decoded.
    QImage Rows(int first, int last) const;
    // Draws the picture with its top-left corner at (0, 0), decoding only the rows that meet
    // `area`, a band at a time.
    void Draw(QPainter& painter, const QRect& area) const;

private:
    int width_ = 0;
    int height_ = 0;
    const quint32* rowStarts_ = nullptr;
    const quint32* pixels_ = nullptr;
    const quint16* lengths_ = nullptr;
};

} // namespace lgc
