#pragma once

class QWidget;

namespace lgc {

// Makes `window` a top-level window without frame, title bar or system menu, and without a
// taskbar button where the flags can say so; closing it still ends the program.
void ApplyMainWindowStyle(QWidget* window);

// Asks the desktop to leave `window` out of the taskbar, where flags cannot. Call it after the
// window has been shown: the window manager takes the request only for a window it manages.
void RequestNoTaskbarButton(QWidget* window);

} // namespace lgc
