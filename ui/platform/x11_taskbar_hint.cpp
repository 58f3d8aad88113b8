// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/x11_taskbar_hint.h"

#include "ui/platform/x11.h"

#include <algorithm>

namespace lgc {

namespace {

// The window and the two atoms of its state that the hint needs, or nothing off X11.
struct SkipTaskbar {
    x11::Window window;
    xcb_atom_t state;
    xcb_atom_t skipTaskbar;
};

std::optional<SkipTaskbar> SkipTaskbarOf(QWidget* window) {
    const auto handle = x11::WindowOf(window);
    if (!handle)
        return std::nullopt;
    const xcb_atom_t state = x11::Atom(handle->connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = x11::Atom(handle->connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return std::nullopt;
    return SkipTaskbar{*handle, state, skipTaskbar};
}

} // namespace

void MarkSkipTaskbarX11(QWidget* window) {
    const auto hint = SkipTaskbarOf(window);
    if (!hint)
        return;
    // A window that is not mapped yet says its state itself, in the property that a window
    // manager reads when it takes the window on, also one that starts later. Qt adds its own
    // states to what is there when it maps the window.
    xcb_connection_t* connection = hint->window.connection;
    auto atoms = x11::ReadProperty(connection, hint->window.id, hint->state, XCB_ATOM_ATOM);
    if (std::find(atoms.begin(), atoms.end(), hint->skipTaskbar) != atoms.end())
        return;
    atoms.push_back(hint->skipTaskbar);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, hint->window.id, hint->state,
                        XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(atoms.size()), atoms.data());
    xcb_flush(connection);
}

void RequestSkipTaskbarX11(QWidget* window) {
    const auto hint = SkipTaskbarOf(window);
    if (!hint)
        return;
    // The EWMH way to change the state of a mapped window: a message to the window manager.
    constexpr std::uint32_t NetWmStateAdd = 1;
    x11::SendToWindowManager(hint->window, hint->state,
                             {NetWmStateAdd, hint->skipTaskbar, 0, x11::kSourceApplication, 0});
    xcb_flush(hint->window.connection);
}

} // namespace lgc
