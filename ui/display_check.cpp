// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/display_check.h"

#include <cstdio>
#include <cstdlib>

namespace lgc {

#if defined(__unix__) && !defined(__APPLE__)
namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace

bool HasGraphicalDisplay() {
    // An explicit platform (offscreen, a VNC server, ...) is trusted as it is.
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}
#else
bool HasGraphicalDisplay() {
    return true; // Windows and macOS always have their desktop
}
#endif

void ReportMissingDisplay() {
    std::fputs("liquefied-gas-calculator: 本程序需要图形桌面 / needs a graphical desktop "
               "(neither DISPLAY nor WAYLAND_DISPLAY is set); see --help\n",
               stderr);
}

} // namespace lgc
