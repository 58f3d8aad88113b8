#pragma once

#include <Qt>

class QWidget;

namespace lgc::detail {

enum class X11MoveStart {
    Started,     // the window manager now moves the window until the button is released
    NotHeld,     // the button was already up again: nothing to move
    Unavailable, // no running window manager takes the request; nothing was done
};

// Asks the X11 window manager to move `window` with the pointer until `button` is released,
// through the EWMH _NET_WM_MOVERESIZE message.
X11MoveStart BeginX11WindowManagerMove(QWidget* window, Qt::MouseButton button);

} // namespace lgc::detail
