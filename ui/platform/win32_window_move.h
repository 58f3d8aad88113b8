// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace lgc::detail {

// Lets Windows move `window` with the pointer, as after a left press on a title bar, until the
// left button is released. Returns when the move has ended.
void BeginWin32WindowMove(QWidget* window);

} // namespace lgc::detail
