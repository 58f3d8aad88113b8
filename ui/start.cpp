#include "start.h"

#include "form1.h"
#include "platform/window_style.h"

#include <QApplication>

namespace lgc {

void SetUpApplication() {
    // The window sets its own icon, the only one the desktop shows.
#ifdef LGC_APP_ID
    // Lets the desktop match the window to the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(LGC_APP_ID));
#endif
    // Whatever closes the window ends the program, with status 0.
    QApplication::setQuitOnLastWindowClosed(true);
}

void ShowMainWindow(Form1& form) {
    form.show();
    RequestNoTaskbarButton(&form);
}

} // namespace lgc
