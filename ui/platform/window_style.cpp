#include "window_style.h"

#include "taskbar_hint_x11.h"

#include <QGuiApplication>
#include <QWidget>

namespace lgc {

void ApplyMainWindowStyle(QWidget* window) {
#ifdef Q_OS_WIN
    // A tool window has no taskbar button on Windows.
    window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
#else
    // Under X11 a tool window is moved to 0,0 after mapping, opens the selector's list in the
    // wrong place and only hides on a desktop close; a plain window plus a hint is right there.
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
#endif
    // Tool windows do not end the program when closed; this one must, whatever closes it.
    window->setAttribute(Qt::WA_QuitOnClose, true);
}

void RequestNoTaskbarButton(QWidget* window) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        RequestSkipTaskbarX11(window);
    }
}

} // namespace lgc
