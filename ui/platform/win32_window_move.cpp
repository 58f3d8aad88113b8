// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/win32_window_move.h"

#include <QWidget>
#include <windows.h>

namespace lgc::detail {

void BeginWin32WindowMove(QWidget* window) {
    const auto hwnd = reinterpret_cast<HWND>(window->winId());
    // The press gave the window the pointer capture; the move loop needs it back.
    ReleaseCapture();
    POINT pointer{};
    GetCursorPos(&pointer);
    // The window's default handling takes this for a press on a title bar and runs the
    // system's move loop, which returns at the release of the left button. Results ignored.
    SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(pointer.x, pointer.y));
}

} // namespace lgc::detail
