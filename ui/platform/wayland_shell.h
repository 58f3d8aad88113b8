// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window asks of a Wayland compositor beyond what Qt offers: no taskbar entry where
// the compositor has the means (KDE's plasma shell), and which buttons its move ends at.
// Built only where Wayland's client library is there.

#include <Qt>

class QWidget;

namespace lgc::detail {

// Asks the compositor to leave the shown `window` out of its taskbar, where it offers
// org_kde_plasma_shell (KWin); elsewhere nothing can be asked.
void RequestSkipTaskbarWayland(QWidget* window);

// Whether the compositor ends its move of a window at the release of `button`. Mutter (the
// compositor that offers gtk_shell1) ends it only at the release of the left button or of the
// one it resizes with, the middle one unless the user chose otherwise, and gives a client no
// means to end it: a move with another button would follow the pointer until the next click.
bool WaylandMoveEndsAtRelease(Qt::MouseButton button);

} // namespace lgc::detail
