// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped program's start, plus the window probe on the socket named by LGC_PROBE_SOCKET.
// Built for the desktop test only.

#include "tests/desktop/window_probe.h"
#include "ui/form1.h"
#include "ui/platform/platform_choice.h"
#include "ui/start.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    lgc::ApplicationArguments arguments(argc, argv);
    QApplication app(arguments.Count(), arguments.Values());
    lgc::SetUpApplication();

    lgc::Form1 form;
    WindowProbe probe(&form, qEnvironmentVariable("LGC_PROBE_SOCKET"));
    if (!probe.IsListening()) {
        std::fputs("probe: cannot listen on $LGC_PROBE_SOCKET\n", stderr);
        return 2;
    }
    lgc::ShowMainWindow(form);
    return QApplication::exec();
}
