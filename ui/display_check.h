// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lgc {

// Whether a graphical desktop is named for the window to open on. Without one, Qt's platform
// plugin aborts the program with a message about reinstalling it.
bool HasGraphicalDisplay();

// One line on standard error, in Chinese and English: the window needs a graphical desktop.
void ReportMissingDisplay();

} // namespace lgc
