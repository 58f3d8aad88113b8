// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/platform_choice.h"

#include <cstdlib>
#include <cstring>

namespace lgc {

namespace {

#ifdef LGC_HAVE_XCB
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Qt reads "-platform NAME", also written with two dashes.
bool NamesPlatform(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

char kPlatformOption[] = "-platform";
char kXcb[] = "xcb";
// Should the X server not answer, Qt goes on to Wayland where there is one.
char kXcbThenWayland[] = "xcb;wayland";
#endif

} // namespace

ApplicationArguments::ApplicationArguments(int argc, char* argv[])
    : count_(argc), values_(argv, argv + argc) {
#ifdef LGC_HAVE_XCB
    if (IsSet("DISPLAY") && !IsSet("QT_QPA_PLATFORM") && !NamesPlatform(argc, argv)) {
        values_.push_back(kPlatformOption);
        values_.push_back(IsSet("WAYLAND_DISPLAY") ? kXcbThenWayland : kXcb);
        count_ += 2;
    }
#endif
    // The list ends with a null pointer, as main's does.
    values_.push_back(nullptr);
}

} // namespace lgc
