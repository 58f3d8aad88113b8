// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace lgc {

namespace {

// The start of a span of `length` moved the least distance into [low, low + room); a span
// longer than the room starts at `low`.
int PlaceSpan(int start, int length, int low, int room) {
    if (length >= room)
        return low;
    return std::clamp(start, low, low + room - length);
}

} // namespace

QPoint PlaceOnArea(QPoint wanted, QSize size, QRect strip, QRect available) {
    if (available.isEmpty() || available.contains(strip.translated(wanted)))
        return wanted;
    return {PlaceSpan(wanted.x(), size.width(), available.x(), available.width()),
            PlaceSpan(wanted.y(), size.height(), available.y(), available.height())};
}

QPoint PlaceOnScreen(QPoint wanted, QSize size, QRect strip) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QRect stripOnScreen = strip.translated(wanted);
    if (std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
            return screen->availableGeometry().contains(stripOnScreen);
        }))
        return wanted;
    QScreen* screen = QGuiApplication::screenAt(wanted);
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return wanted;
    return PlaceOnArea(wanted, size, strip, screen->availableGeometry());
}

} // namespace lgc
