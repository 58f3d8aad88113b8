// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/run_length_picture.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace lgc {
namespace {

// Packs an opaque image into one block of bytes and draws from such a block a few rows at a time.
// The encoder writes the header and three arrays; the constructor checks a block against that
// layout and keeps pointers into it, so the bytes must outlive the object. A block that fails a
// check leaves a null picture, which draws nothing.
constexpr quint32 Mark = 0x3152474C; // "LGR1" read as little-endian
constexpr qsizetype HeaderSize = 16;
// At 16384 each way, width times height is at most 2^28, which fits in 32 bits.
constexpr quint32 Largest = 1 << 14;
// A run never crosses a row's end, so its 16-bit length always holds it.
static_assert(Largest <= 0xffff);
// Rows decoded at a time when drawing: a band of the skin is 40 KB.
constexpr int BandRows = 32;

} // namespace

QByteArray EncodeRunLengthPicture(const QImage& image) {
    if (image.isNull() || image.hasAlphaChannel() || quint32(image.width()) > Largest ||
        quint32(image.height()) > Largest) {
        return {};
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // The leading 0 makes row y's runs those from rowStarts[y] up to, but not including,
    // rowStarts[y + 1]. A first row A A A B adds the lengths 3 and 1 and the next start, 2.
    std::vector<quint32> rowStarts{0};
    std::vector<quint32> pixels;
    std::vector<quint16> lengths;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width();) {
            // The top byte of an RGB32 pixel carries no colour; without setting it, equal colours
            // could split into separate runs.
            const quint32 pixel = row[x] | 0xff000000u;
            int end = x + 1;
            while (end < rgb.width() && (row[end] | 0xff000000u) == pixel) {
                ++end;
            }
            pixels.push_back(pixel);
            lengths.push_back(quint16(end - x));
            x = end;
        }
        rowStarts.push_back(quint32(pixels.size()));
    }
    const std::array<quint32, 4> header = {Mark, quint32(rgb.width()), quint32(rgb.height()),
                                           quint32(pixels.size())};
    QByteArray bytes;
    bytes.append(reinterpret_cast<const char*>(header.data()), sizeof header);
    bytes.append(reinterpret_cast<const char*>(rowStarts.data()),
                 qsizetype(rowStarts.size() * sizeof(quint32)));
    bytes.append(reinterpret_cast<const char*>(pixels.data()),
                 qsizetype(pixels.size() * sizeof(quint32)));
    bytes.append(reinterpret_cast<const char*>(lengths.data()),
                 qsizetype(lengths.size() * sizeof(quint16)));
    return bytes;
}

RunLengthPicture::RunLengthPicture(const uchar* data, qsizetype size) {
    // The arrays are read in place as 32-bit numbers, hence the alignment to 4. The 16-bit lengths
    // come last, so they cannot misalign the others.
    if (data == nullptr || size < HeaderSize || reinterpret_cast<quintptr>(data) % 4 != 0) {
        return;
    }
    std::array<quint32, 4> header{};
    std::memcpy(header.data(), data, sizeof header);
    const auto [mark, width, height, runs] = header;
    if (mark != Mark || width == 0 || height == 0 || width > Largest || height > Largest ||
        runs > width * height) {
        return;
    }
    // Each run takes four bytes of pixel and two of length: one row of two runs needs 16 + 8 + 12
    // = 36 bytes.
    const qsizetype expected = HeaderSize + qsizetype(height + 1) * 4 + qsizetype(runs) * 6;
    if (size != expected) {
        return;
    }
    const auto* rowStarts = reinterpret_cast<const quint32*>(data + HeaderSize);
    const auto* pixels = rowStarts + height + 1;
    const auto* lengths = reinterpret_cast<const quint16*>(pixels + runs);
    // Checked once, so that drawing never reads or writes outside a row.
    if (rowStarts[0] != 0 || rowStarts[height] != runs) {
        return;
    }
    for (quint32 y = 0; y < height; ++y) {
        if (rowStarts[y + 1] < rowStarts[y]) {
            return;
        }
        quint32 covered = 0;
        for (quint32 r = rowStarts[y]; r < rowStarts[y + 1]; ++r) {
            if (lengths[r] == 0) {
                return;
            }
            covered += lengths[r];
        }
        if (covered != width) {
            return;
        }
    }
    // Set only after the checks, so that an early return leaves width_ at 0 and IsNull true.
    width_ = int(width);
    height_ = int(height);
    rowStarts_ = rowStarts;
    pixels_ = pixels;
    lengths_ = lengths;
}

QImage RunLengthPicture::Rows(int first, int last) const {
    if (IsNull() || first < 0 || last >= height_ || last < first) {
        return {};
    }
    QImage band(width_, last - first + 1, QImage::Format_RGB32);
    for (int y = first; y <= last; ++y) {
        auto* out = reinterpret_cast<quint32*>(band.scanLine(y - first));
        for (quint32 r = rowStarts_[y]; r < rowStarts_[y + 1]; ++r) {
            out = std::fill_n(out, lengths_[r], pixels_[r]);
        }
    }
    return band;
}

void RunLengthPicture::Draw(QPainter& painter, const QRect& area) const {
    const QRect rows = area.intersected(QRect(QPoint(0, 0), Size()));
    // Only the rows of the area count; each is decoded at full width. Rows 10 to 80 go as 10 to
    // 41, 42 to 73 and 74 to 80. An area off the picture leaves no rows.
    for (int y = rows.top(); y <= rows.bottom(); y += BandRows) {
        const int last = std::min(y + BandRows - 1, rows.bottom());
        painter.drawImage(QPoint(0, y), Rows(y, last));
    }
}

} // namespace lgc
