// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace lgc {

// Adds _NET_WM_STATE_SKIP_TASKBAR to the state of a window that is not mapped yet; this
// creates its native window.
void MarkSkipTaskbarX11(QWidget* window);

// Adds _NET_WM_STATE_SKIP_TASKBAR to a mapped window's state through the window manager.
void RequestSkipTaskbarX11(QWidget* window);

} // namespace lgc
