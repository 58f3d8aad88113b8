#pragma once

#include <QColor>
#include <QFont>

namespace lgc {

// The window's face, SimSun, with the Song-style Noto face where SimSun is not installed; a
// plain QFont("SimSun") would fall back to a sans face with Japanese glyph forms.
inline QFont SongFont(int pointSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC")});
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

// The result fields' numbers, and a failed calculation's message in the density field.
inline QFont ResultFont() {
    return SongFont(15, true);
}
inline QFont MessageFont() {
    return SongFont(14, true);
}

// Numbers in the range and result fields.
inline const QColor NumberBlue{0, 0, 192};
inline const QColor LightNumberBlue{0, 0, 255};
// A failed calculation's message in the density field, so it is never read as a number.
inline const QColor MessageRed{192, 0, 0};

// The skin's background, painted where the skin picture is missing.
inline const QColor SkinBackground{33, 31, 32};

} // namespace lgc
