// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <Qt>
#include <optional>

class QWidget;

namespace lgc::detail {

enum class X11MoveStart {
    Started,     // the window manager now moves the window until the button is released
    NotHeld,     // the button was already up again: nothing to move
    Unavailable, // no running window manager takes the request; nothing was done
};

// Asks the X11 window manager to move `window` with the pointer until `button` is released,
// through the EWMH _NET_WM_MOVERESIZE message. Once it has started, the button is watched, and
// a move that the window manager would go on with after its release is ended.
X11MoveStart BeginX11WindowManagerMove(QWidget* window, Qt::MouseButton button);

// Where `window` really is on the screen. Qt's own record can be stale: a window manager that
// dies in the middle of a move never reports where it left the window.
std::optional<QPoint> X11WindowPosition(QWidget* window);

} // namespace lgc::detail
