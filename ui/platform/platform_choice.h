// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace lgc {

// The command line the application object is made with: the program's own, with
// "-platform xcb" added where an X server is named (DISPLAY) and the user chose no platform
// (QT_QPA_PLATFORM, -platform). Qt itself would take Wayland wherever WAYLAND_DISPLAY is set,
// and a Wayland window can neither open at its fixed place nor leave the taskbar; every GNOME
// and Plasma session names its Xwayland in DISPLAY. The choice is made on the command line
// and not in the environment, so that the programs the window starts (the browser) choose
// their own. Must outlive the application object.
class ApplicationArguments {
public:
    ApplicationArguments(int argc, char* argv[]);
    ApplicationArguments(const ApplicationArguments&) = delete;
    ApplicationArguments& operator=(const ApplicationArguments&) = delete;

    // What the application object is made with; it may take some of them out.
    int& Count() { return count_; }
    char** Values() { return values_.data(); }

private:
    int count_;
    std::vector<char*> values_;
};

} // namespace lgc
