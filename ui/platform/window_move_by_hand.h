// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

class QWidget;

namespace lgc::detail {

// Moves `window` with the pointer until `button` is released, for desktops where no window
// manager can do it. A second request while a move is running is ignored.
void BeginWindowMoveByHand(QWidget* window, Qt::MouseButton button);

} // namespace lgc::detail
