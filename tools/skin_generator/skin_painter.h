// SPDX-License-Identifier: GPL-3.0-or-later
// Vector drawing of the window's face: the skin, its highlight pictures and the program icon.
// Everything is drawn in window coordinates (pixels at 100 % scaling); the caller's painter
// transform picks the scale and, for a highlight picture, its place in the window.
#pragma once

#include "ui/window_design.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

namespace lgc::skin {

inline constexpr QRgb BackgroundColour = design::SkinBackground;
inline constexpr QRgb TitleBarColour = qRgb(24, 24, 24);
inline constexpr QRgb CloseMarkColour = qRgb(0, 0, 255);
inline constexpr QRgb RangeBoxColour = qRgb(228, 228, 228);
inline constexpr QRgb ResultBoxColour = qRgb(129, 255, 254);

inline constexpr QRect SkinRect(QPoint(0, 0), design::SkinSize);

// One picture file: its base name and where it lies in the window.
struct Picture {
    QString name;
    QRect rect;
};

// The skin first, then the ten highlight pictures in the order they are hidden.
std::vector<Picture> Pictures();

// Draws the named picture with `scale` device pixels per window pixel; opaque.
QImage RenderPicture(const QString& name, int scale);

// The program icon, drawn for a square of `size` pixels, with transparent corners.
QImage RenderIcon(int size);

// Font families the drawing needs; the generator refuses to draw when one is missing, so the
// pictures never depend on whichever face fontconfig would substitute.
QStringList RequiredFontFamilies();

} // namespace lgc::skin
