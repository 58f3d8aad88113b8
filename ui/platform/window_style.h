// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace lgc {

// Makes `window` a top-level window without frame, title bar or system menu, and without a
// taskbar button where the flags can say so; closing it still ends the program.
void ApplyMainWindowStyle(QWidget* window);

// Shows `window`, left out of the taskbar where flags cannot say so: the window says it before
// it is shown, so that a window manager started later knows it too.
void ShowWithoutTaskbarButton(QWidget* window);

} // namespace lgc
