// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/module1.h"

#include "ui/platform/window_move_by_hand.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#ifdef LGC_HAVE_XCB
#include "ui/platform/x11_window_move.h"
#endif
#ifdef Q_OS_WIN
#include "ui/platform/win32_window_move.h"
#endif
#ifdef LGC_HAVE_WAYLAND
#include "ui/platform/wayland_shell.h"
#endif

namespace lgc {

namespace {

#if defined(LGC_HAVE_XCB) || defined(Q_OS_WIN)
// Once the window manager (on Windows the system's move loop) has the pointer, the release of
// the button goes to it and never reaches this program. Qt would go on treating the button as
// held and send every later pointer movement to the pressed widget, so nothing else would see it
// (the bare skin would no longer hide a highlight). The window is told of the release now
// instead, which ends that grab.
void ReleasePressedWidget(QWidget* window, Qt::MouseButton button) {
    QWindow* handle = window->windowHandle();
    const QPointF global = QCursor::pos();
    QMouseEvent release(QEvent::MouseButtonRelease, handle->mapFromGlobal(global), global, button,
                        QGuiApplication::mouseButtons() & ~button,
                        QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(handle, &release);
}
#endif

} // namespace

void BeginWindowDrag(QWidget* window, Qt::MouseButton button) {
    if (window == nullptr || button == Qt::NoButton)
        return;
    window = window->window();
    QWindow* handle = window->windowHandle();
    if (handle == nullptr)
        return;

#ifdef LGC_HAVE_XCB
    // Qt's own system move on X11 always names button 1 to the window manager, which would then
    // wait for a left release that a right or middle drag never sends.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        switch (detail::BeginX11WindowManagerMove(window, button)) {
        case detail::X11MoveStart::Started:
            ReleasePressedWidget(window, button);
            return;
        case detail::X11MoveStart::NotHeld:
            return;
        case detail::X11MoveStart::Unavailable:
            detail::BeginWindowMoveByHand(window, button);
            return;
        }
    }
#endif

#ifdef Q_OS_WIN
    // The system's move loop ends only at a left release; a drag with another button would go
    // on after its release, so that one is moved by hand.
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        if (button == Qt::LeftButton) {
            detail::BeginWin32WindowMove(window);
            ReleasePressedWidget(window, button);
        } else {
            detail::BeginWindowMoveByHand(window, button);
        }
        return;
    }
#endif
#ifdef LGC_HAVE_WAYLAND
    // A Wayland client cannot move its window itself, nor end a move it began: a button whose
    // release would not end the compositor's move moves nothing.
    if (!detail::WaylandMoveEndsAtRelease(button))
        return;
#endif

    if (!handle->startSystemMove())
        detail::BeginWindowMoveByHand(window, button);
}

} // namespace lgc
