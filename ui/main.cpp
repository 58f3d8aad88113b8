// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"
#include "cli/text_stream.h"
#include "ui/display_check.h"
#include "ui/form1.h"
#include "ui/platform/desktop_connection.h"
#include "ui/platform/platform_choice.h"
#include "ui/start.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Any argument asks the command line; only a plain start opens the window.
    if (argc > 1) {
        lgc::AttachToParentConsole();
        return lgc::RunCommandLine(argc, argv);
    }
    if (!lgc::HasGraphicalDisplay()) {
        lgc::ReportMissingDisplay();
        return 1;
    }
    lgc::ApplicationArguments arguments(argc, argv);
    // A display that is named but does not answer gets one line too, not Qt's abort.
    lgc::WatchDesktopConnection();
    QApplication app(arguments.Count(), arguments.Values());
    lgc::EndDesktopConnectionWatch();
    lgc::SetUpApplication();
    lgc::Form1 form;
    lgc::ShowMainWindow(form);
    return QApplication::exec();
}
