// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lgc {

// Where a window of `size` whose title strip is `strip` (in window pixels) opens, given its
// fixed place `wanted` and the screen's available area. The fixed place holds wherever the
// strip lies wholly on the area; otherwise the window moves the least distance that puts it
// wholly on the area, and where it is larger than the area its top-left edges go to the area's
// top-left edges, so that the strip can still be reached.
QPoint PlaceOnArea(QPoint wanted, QSize size, QRect strip, QRect available);

// The same on this desktop's screens: the fixed place where the strip lies on the available
// area of any screen, else the place on the screen at the fixed place (or the primary one).
QPoint PlaceOnScreen(QPoint wanted, QSize size, QRect strip);

} // namespace lgc
