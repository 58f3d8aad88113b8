// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/window_face.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace lgc {

// The window's face, SimSun, with the Song-style Noto face where SimSun is not installed; a
// plain QFont("SimSun") would fall back to a sans face with Japanese glyph forms. The Noto face
// comes first as the embedded cut holding only the characters the window draws, which spares
// opening the installed 26 MB collection; the installed face follows it for any other character
// typed. A missing SimSun is left out of the list: asked for first, it would make Qt ask
// fontconfig for its fallbacks once for every size, weight and script the window uses.
inline const QStringList& SongFamilies() {
    static const QStringList families = [] {
        // Registered before the font database is first read, which registering would redo.
        const QString embedded = EmbeddedSongFamily();
        QStringList list;
        const QString simSun = QStringLiteral("SimSun");
        // Among the installed families, not through hasFamily: resolving a missing family's
        // aliases runs the whole fontconfig configuration and costs as much as all the rest.
        if (QFontDatabase::families().contains(simSun, Qt::CaseInsensitive)) {
            list.append(simSun);
        }
        if (!embedded.isEmpty()) {
            list.append(embedded);
        }
        list.append(QStringLiteral("Noto Serif CJK SC"));
        return list;
    }();
    return families;
}

inline QFont SongFont(int pointSize, bool bold) {
    QFont font;
    font.setFamilies(SongFamilies());
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

// A failed calculation's message in the density field, a point smaller than the numbers and
// red, so it is never read as a number.
inline QFont MessageFont() {
    return SongFont(14, true);
}
inline const QColor MessageRed{192, 0, 0};

} // namespace lgc
