// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped program's start, plus a probe for a test that can reach the program only through
// files: every tenth of a second the texts of the inputs and fields and the control with the
// keyboard focus and the highlight pictures shown go, as lines of name=value, into the file named
// by LGC_PROBE_FILE, replaced in one step whenever they change. Built for the Windows test under
// Wine only.

#include "tests/support/window_state.h"
#include "ui/form1.h"
#include "ui/start.h"

#include <QApplication>
#include <QSaveFile>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lgc::SetUpApplication();

    const QString path = qEnvironmentVariable("LGC_PROBE_FILE");
    if (path.isEmpty()) {
        std::fputs("probe: LGC_PROBE_FILE is not set\n", stderr);
        return 2;
    }
    lgc::Form1 form;
    QString written;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const QString state = lgc::test::WindowStateText(form);
        if (state == written)
            return;
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(state.toUtf8()) >= 0 && file.commit())
            written = state;
    });
    timer.start(100);
    lgc::ShowMainWindow(form);
    return QApplication::exec();
}
