// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/window_style.h"

#ifdef LGC_HAVE_XCB
#include "ui/platform/x11.h"
#include "ui/platform/x11_taskbar_hint.h"
#endif

#ifdef LGC_HAVE_WAYLAND
#include "ui/platform/wayland_shell.h"
#endif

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

void ShowWithoutTaskbarButton(QWidget* window) {
#ifdef LGC_HAVE_XCB
    // A running window manager is asked once the window is shown: one that finds the state in
    // the window as it maps it may not give it the focus. Without one the window says it
    // itself, for a window manager that starts later; a running one keeps the state it set
    // in the window for its successor.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (x11::WindowManagerRunning()) {
            window->show();
            RequestSkipTaskbarX11(window);
            return;
        }
        MarkSkipTaskbarX11(window);
    }
#endif
    window->show();
#ifdef Q_OS_WIN
    // Qt shows a tool window without activating it; this one opens with the keyboard focus in
    // its gas selector.
    window->activateWindow();
#endif
#ifdef LGC_HAVE_WAYLAND
    // A Wayland window is asked for once it has its surface.
    detail::RequestSkipTaskbarWayland(window);
#endif
}

} // namespace lgc
