// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_face.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

namespace lgc {
namespace {

// Registers one embedded face and gives its family. The bytes stay where the program file holds
// them: the font database keeps the array as given, and FreeType reads only the pages it needs.
QString RegisterFace(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        return {};
    }
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                     static_cast<qsizetype>(resource.size()));
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

} // namespace

QString EmbeddedSongFamily() {
    static const QString family = [] {
        const QString regular = RegisterFace(QStringLiteral(":/fonts/song-regular.otf"));
        const QString bold = RegisterFace(QStringLiteral(":/fonts/song-bold.otf"));
        // One family with both weights, or the text would mix the subset with the full face.
        return regular == bold ? regular : QString();
    }();
    return family;
}

} // namespace lgc
