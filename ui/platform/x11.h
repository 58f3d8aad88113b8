// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one place that talks X11 for the window: the connection Qt has opened, atoms, properties
// and the messages of the window-manager protocol (EWMH). Built only where XCB is there.

#include <QPoint>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <xcb/xcb.h>

class QWidget;

namespace lgc::x11 {

// xcb replies are malloc'ed.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

// A window of this program on Qt's X11 connection.
struct Window {
    xcb_connection_t* connection;
    xcb_window_t id;
    xcb_window_t root;
};

// `window`'s native window (made now if it has none yet), or nothing off X11.
std::optional<Window> WindowOf(QWidget* window);

// Qt's X11 connection, or null off X11.
xcb_connection_t* Connection();

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name);

// The 32-bit items of a property, empty when it is missing or of another type.
std::vector<std::uint32_t> ReadProperty(xcb_connection_t* connection, xcb_window_t window,
                                        xcb_atom_t property, xcb_atom_t type);

// Sends the window manager a protocol message about `window`, the EWMH way: to the root,
// where only the window manager listens for it.
void SendToWindowManager(const Window& window, xcb_atom_t type,
                         const std::array<std::uint32_t, 5>& data);

// What the message's source field says: a normal application.
inline constexpr std::uint32_t kSourceApplication = 1;

// Whether a window manager is running on the display now. An EWMH window manager names its
// check window on the root and on that window itself; a stale root property left by one that
// has gone fails the second test.
bool WindowManagerRunning(xcb_connection_t* connection, xcb_window_t root);
bool WindowManagerRunning();

// Whether the running window manager says it supports `atom` (one of its protocol's names).
bool WindowManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t atom);

// The name the running window manager gives itself (_NET_WM_NAME of its check window), or
// empty.
std::string WindowManagerName(xcb_connection_t* connection, xcb_window_t root);

// Whether the X server is Xwayland, the X server of a Wayland compositor: its input devices
// are the compositor's seat, named "xwayland-pointer", "xwayland-keyboard" and so on.
bool IsXwayland(xcb_connection_t* connection);

// Where the window's top-left corner is on the root, as the X server has it.
std::optional<QPoint> PositionOnRoot(const Window& window);

// The top-level ancestor of the window below the root: the window manager's frame where it
// has put one around the window, else the window itself.
xcb_window_t FrameOf(const Window& window);

} // namespace lgc::x11
