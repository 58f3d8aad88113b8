// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/decoded_picture.h"

#include <array>
#include <cstring>
#include <limits>

namespace lgc {
namespace {

constexpr quint32 Mark = 0x3150474C; // "LGP1" read as little-endian
constexpr qsizetype HeaderSize = 16;

struct Layout {
    int width = 0;
    int height = 0;
    QImage::Format format = QImage::Format_Invalid;
};

// The picture's size and format, or a null layout where the bytes are not one of ours.
Layout Read(const uchar* data, qsizetype size) {
    if (size < HeaderSize) {
        return {};
    }
    std::array<quint32, 4> header{};
    std::memcpy(header.data(), data, sizeof header);
    const auto [mark, width, height, format] = header;
    const bool knownFormat =
        format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
    constexpr quint32 Largest = 1 << 14;
    if (mark != Mark || !knownFormat || width == 0 || height == 0 || width > Largest ||
        height > Largest || size != HeaderSize + qsizetype(width) * height * 4) {
        return {};
    }
    return {int(width), int(height), QImage::Format(format)};
}

} // namespace

QByteArray EncodeDecodedPicture(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    const QImage pixels = image.convertToFormat(
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    QByteArray bytes(HeaderSize + rowBytes * pixels.height(), Qt::Uninitialized);
    const std::array<quint32, 4> header = {Mark, quint32(pixels.width()), quint32(pixels.height()),
                                           quint32(pixels.format())};
    std::memcpy(bytes.data(), header.data(), sizeof header);
    for (int y = 0; y < pixels.height(); ++y) {
        std::memcpy(bytes.data() + HeaderSize + y * rowBytes, pixels.constScanLine(y),
                    size_t(rowBytes));
    }
    return bytes;
}

QImage DecodeDecodedPicture(QByteArray bytes) {
    const Layout layout = Read(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
    if (layout.format == QImage::Format_Invalid) {
        return {};
    }
    // The image keeps the bytes alive and frees them with its last copy. data() gives a buffer
    // of its own, so a view on read-only memory is copied once here, never written to.
    auto* owner = new QByteArray(std::move(bytes));
    uchar* pixels = reinterpret_cast<uchar*>(owner->data()) + HeaderSize;
    return QImage(
        pixels, layout.width, layout.height, qsizetype(layout.width) * 4, layout.format,
        [](void* info) { delete static_cast<QByteArray*>(info); }, owner);
}

QImage DecodeDecodedPicture(const uchar* data, qsizetype size) {
    const Layout layout = Read(data, size);
    if (layout.format == QImage::Format_Invalid) {
        return {};
    }
    const uchar* pixels = data + HeaderSize;
    if (reinterpret_cast<quintptr>(pixels) % 4 != 0) {
        return DecodeDecodedPicture(QByteArray(reinterpret_cast<const char*>(data), size));
    }
    return QImage(pixels, layout.width, layout.height, qsizetype(layout.width) * 4, layout.format);
}

} // namespace lgc
