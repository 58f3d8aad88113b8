// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start.h"

#include "ui/form1.h"
#include "ui/form1_look.h"
#include "ui/platform/window_style.h"

#include <QApplication>

namespace lgc {

void SetUpApplication() {
    // The window sets its own icon, the only one the desktop shows; the application sets none.
    // Lets the desktop match the window to the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(LGC_APP_ID));
    // Whatever closes the window ends the program, with status 0.
    QApplication::setQuitOnLastWindowClosed(true);
    // The application's face is the inputs' face. Every line edit lays out its first, empty
    // text in the application's face before it takes its own; in the desktop's default face
    // that loaded a second face, with its own fallback search, for nothing drawn.
    QApplication::setFont(SongFont(9, false));
}

void ShowMainWindow(Form1& form) {
    ShowWithoutTaskbarButton(&form);
}

} // namespace lgc
