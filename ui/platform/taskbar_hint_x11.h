#pragma once

class QWidget;

namespace lgc {

// Adds _NET_WM_STATE_SKIP_TASKBAR to a mapped window's state through the window manager.
// Does nothing where the program was built without X11 support.
void RequestSkipTaskbarX11(QWidget* window);

} // namespace lgc
