// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

class QWidget;

namespace lgc {

// Lets the window manager move `window` with the pointer from the current press of `button`
// until that button is released. Falls back to moving the window by hand where no window
// manager can.
void BeginWindowDrag(QWidget* window, Qt::MouseButton button);

} // namespace lgc
