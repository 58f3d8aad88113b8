// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/run_length_picture.h"

#include <QPixmap>

class QPainter;

namespace lgc {

// The window's background picture. On an ordinary display it is drawn from the runs the build
// stores, where the program file holds them, a band of rows at a time, so the skin is never held
// decoded; on a denser display, or where the build stored no runs, it is the picture
// LoadSkinPicture gives.
class SkinPicture {
public:
    static SkinPicture Load(qreal devicePixelRatio);

    // Draws the picture from the window's corner, as far as it meets `area`.
    void Draw(QPainter& painter, const QRect& area) const;

private:
    RunLengthPicture runs_;
    QPixmap pixmap_;
};

} // namespace lgc
