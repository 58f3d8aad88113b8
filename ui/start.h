// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lgc {

class Form1;

// What the program does before its window is built: the name the desktop knows it by, and the
// end of the program with its window.
void SetUpApplication();

// Shows the window at its place, without a taskbar button.
void ShowMainWindow(Form1& form);

} // namespace lgc
