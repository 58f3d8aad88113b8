// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/skin_generator/icon_file.h"

#include <QBuffer>
#include <QDataStream>
#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace lgc::skin {
namespace {

using Channel = int (*)(QRgb);
// Indexed by channel number, 0 red, 1 green, 2 blue, so the code that splits boxes can choose a
// channel at run time.
constexpr std::array<Channel, 3> Channels = {[](QRgb c) { return qRed(c); },
                                             [](QRgb c) { return qGreen(c); },
                                             [](QRgb c) {
                                                 return qBlue(c);
                                             }};

// One group of pixels that ends up as a single palette entry. It must never be empty: Widest
// dereferences iterators into it and Mean divides by its size.
struct ColourBox {
    std::vector<QRgb> colours;

    // Widest channel and its spread; a box of one colour has spread 0 and is not split.
    std::pair<int, int> Widest() const {
        int best = 0;
        // Starting below zero lets red be taken first even at spread 0; on a tie the earlier
        // channel stays.
        int spread = -1;
        for (int ch = 0; ch < 3; ++ch) {
            const auto [lo, hi] =
                std::minmax_element(colours.begin(), colours.end(), [ch](QRgb a, QRgb b) {
                    return Channels[ch](a) < Channels[ch](b);
                });
            const int s = Channels[ch](*hi) - Channels[ch](*lo);
            if (s > spread) {
                spread = s;
                best = ch;
            }
        }
        return {best, spread};
    }

    // Averages each channel over all pixels in the box, repeats included. Adding n / 2 rounds to
    // nearest: reds 10 and 13 give (23 + 1) / 2 = 12.
    QRgb Mean() const {
        long sum[3] = {0, 0, 0};
        for (QRgb c : colours)
            for (int ch = 0; ch < 3; ++ch)
                sum[ch] += Channels[ch](c);
        const long n = static_cast<long>(colours.size());
        return qRgb(static_cast<int>((sum[0] + n / 2) / n), static_cast<int>((sum[1] + n / 2) / n),
                    static_cast<int>((sum[2] + n / 2) / n));
    }
};

// Median cut over the opaque pixels, weighted by how often each colour occurs.
std::vector<QRgb> MedianCutPalette(std::vector<QRgb> colours, std::size_t maxColours) {
    std::vector<ColourBox> boxes;
    if (colours.empty())
        return {};
    boxes.push_back({std::move(colours)});
    while (boxes.size() < maxColours) {
        // The box count serves as "none found". Since a spread must exceed 0 to be picked, the
        // loop ends early once each box holds one colour, and the palette is then shorter than
        // maxColours.
        std::size_t pick = boxes.size();
        int pickSpread = 0;
        int pickChannel = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const auto [channel, spread] = boxes[i].Widest();
            if (spread > pickSpread) {
                pick = i;
                pickSpread = spread;
                pickChannel = channel;
            }
        }
        if (pick == boxes.size())
            break;
        std::vector<QRgb>& all = boxes[pick].colours;
        std::sort(all.begin(), all.end(), [pickChannel](QRgb a, QRgb b) {
            return Channels[pickChannel](a) < Channels[pickChannel](b);
        });
        // Split at the median, moved off a run of equal values so both halves are non-empty.
        auto middle = all.begin() + static_cast<std::ptrdiff_t>(all.size() / 2);
        // With sorted values 10, 20, 20, 20 the median is 20 and the split falls before the first
        // 20. With 10, 10, 10, 50 the median is 10, whose run starts the box, so the split moves
        // on to 50. The spread above 0 guarantees that a larger value exists.
        const int value = Channels[pickChannel](*middle);
        auto split = std::find_if(all.begin(), all.end(),
                                  [&](QRgb c) { return Channels[pickChannel](c) >= value; });
        if (split == all.begin())
            split = std::find_if(all.begin(), all.end(),
                                 [&](QRgb c) { return Channels[pickChannel](c) > value; });
        // Copy the upper half before erasing it, and push last: push_back may reallocate boxes and
        // leave the reference all dangling.
        ColourBox upper{std::vector<QRgb>(split, all.end())};
        all.erase(split, all.end());
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> palette;
    for (const ColourBox& b : boxes)
        palette.push_back(b.Mean());
    return palette;
}

// Index of the entry with the smallest weighted squared distance, green counting most; ties keep
// the lower index. The largest distance, 9 * 255 * 255 = 585225, fits an int.
int Nearest(const std::vector<QRgb>& palette, QRgb c) {
    int best = 0;
    int bestDistance = INT_MAX;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(c);
        const int dg = qGreen(palette[i]) - qGreen(c);
        const int db = qBlue(palette[i]) - qBlue(c);
        const int d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

} // namespace

// Builds the whole icon in memory: directory, bitmap header, palette, colour rows, then mask rows.
// The sizes are computed up front because the directory entry precedes the data it describes.
QByteArray EncodeIco256(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    // The mask makes a pixel fully transparent or fully opaque; half-covered edge pixels keep
    // their own colour, which reads better on both light and dark desktops than a fixed matte.
    const auto opaque = [&](int x, int y) {
        return qAlpha(image.pixel(x, y)) >= 128;
    };

    // Transparent pixels are left out so that their hidden colours take up no palette entries.
    std::vector<QRgb> colours;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (opaque(x, y))
                colours.push_back(image.pixel(x, y) | 0xff000000u);
    // Entry 0 stays black: masked pixels point at it, which leaves the screen unchanged.
    const std::vector<QRgb> quantised = MedianCutPalette(colours, 255);
    // Black plus at most 255 quantised colours fills 256 entries, so quantised[i] sits at index i
    // + 1 and each index fits a byte.
    std::vector<QRgb> palette{qRgb(0, 0, 0)};
    palette.insert(palette.end(), quantised.begin(), quantised.end());
    palette.resize(256, qRgb(0, 0, 0));

    // Both strides round up to 4 bytes, at one byte per pixel here and one bit per pixel in the
    // mask: a width of 17 gives 20 and 4.
    const int xorStride = (w + 3) / 4 * 4;
    const int andStride = ((w + 31) / 32) * 4;
    const quint32 imageBytes = 40 + 256 * 4 + static_cast<quint32>((xorStride + andStride) * h);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setByteOrder(QDataStream::LittleEndian);
    // Icon directory with one entry.
    out << quint16(0) << quint16(1) << quint16(1);
    // The size fields are single bytes, in which 0 stands for 256. The image data starts at offset
    // 22, after the 6-byte directory header and this 16-byte entry.
    out << quint8(w >= 256 ? 0 : w) << quint8(h >= 256 ? 0 : h) << quint8(0) << quint8(0)
        << quint16(1) << quint16(8) << imageBytes << quint32(6 + 16);
    // Bitmap header: the height counts the colour rows and the mask rows.
    out << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(8) << quint32(0)
        << quint32(imageBytes - 40 - 256 * 4) << qint32(0) << qint32(0) << quint32(256)
        << quint32(0);
    for (QRgb c : palette)
        out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
    // Rows are stored bottom up.
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < xorStride; ++x) {
            // Testing x < w first keeps the padding columns from reading outside the image; they
            // get index 0.
            const bool inside = x < w && opaque(x, y);
            const int index = inside ? 1 + Nearest(quantised, image.pixel(x, y)) : 0;
            out << quint8(index);
        }
    }
    // A set mask bit means transparent, the leftmost pixel being the highest bit of its byte.
    // Padding bits past the width are set too.
    for (int y = h - 1; y >= 0; --y) {
        for (int byte = 0; byte < andStride; ++byte) {
            quint8 bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int x = byte * 8 + bit;
                if (x >= w || !opaque(x, y))
                    bits |= quint8(0x80 >> bit);
            }
            out << bits;
        }
    }
    return bytes;
}

} // namespace lgc::skin
