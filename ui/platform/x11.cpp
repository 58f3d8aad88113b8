// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/x11.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <xcb/xinput.h>

namespace lgc::x11 {

// Asks the X server, over Qt's own connection, about windows, their properties and the window
// manager. Each query waits for its reply, and a failed one becomes an empty result instead of an
// error. WindowOf gathers connection, id and root for the functions that message or locate a
// window, while Atom and ReadProperty carry the window manager checks. Support and name are looked
// up only after WindowManagerRunning has confirmed a live manager. The application object must
// exist first, and nothing is cached here between calls.
xcb_connection_t* Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The geometry request does two jobs: its failure shows that the server does not know the id, and
// its reply names the root.
std::optional<Window> WindowOf(QWidget* window) {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr || window == nullptr)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!geometry)
        return std::nullopt;
    return Window{connection, id, geometry->root};
}

// The 0 lets the server create an unknown atom, so XCB_ATOM_NONE means a failed request, and a
// valid atom says nothing about who uses it.
xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Empty stands alike for a missing property, another type or format, a failed request and a
// property without items. At most 1024 items are read.
std::vector<std::uint32_t> ReadProperty(xcb_connection_t* connection, xcb_window_t window,
                                        xcb_atom_t property, xcb_atom_t type) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes for this format: 12 bytes are 3 items.
    const auto count = static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4;
    return {items, items + count};
}

// Sent to the root with the substructure masks, which is where a window manager listens. The event
// is only queued, so a caller that needs it out at once must flush.
void SendToWindowManager(const Window& window, xcb_atom_t type,
                         const std::array<std::uint32_t, 5>& data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window.id;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(window.connection, 0, window.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

// The root's property can outlive the manager that set it, so the window it names must name itself
// too. If the root says 0x400001, window 0x400001 must also hold 0x400001; a vanished window fails
// the second read.
bool WindowManagerRunning(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE)
        return false;
    const auto rootCheck = ReadProperty(connection, root, check, XCB_ATOM_WINDOW);
    if (rootCheck.size() != 1)
        return false;
    const auto selfCheck = ReadProperty(connection, rootCheck[0], check, XCB_ATOM_WINDOW);
    return selfCheck.size() == 1 && selfCheck[0] == rootCheck[0];
}

// Needs no window, so it can be asked before one is shown.
bool WindowManagerRunning() {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr)
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen != nullptr && WindowManagerRunning(connection, screen->root);
}

bool WindowManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t atom) {
    const xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED");
    if (atom == XCB_ATOM_NONE || supported == XCB_ATOM_NONE ||
        !WindowManagerRunning(connection, root))
        return false;
    const auto atoms = ReadProperty(connection, root, supported, XCB_ATOM_ATOM);
    return std::find(atoms.begin(), atoms.end(), atom) != atoms.end();
}

std::string WindowManagerName(xcb_connection_t* connection, xcb_window_t root) {
    if (!WindowManagerRunning(connection, root))
        return {};
    // Read again because the check above returns only yes or no; the manager may have gone since,
    // hence the size test below.
    const auto check = ReadProperty(connection, root, Atom(connection, "_NET_SUPPORTING_WM_CHECK"),
                                    XCB_ATOM_WINDOW);
    const xcb_atom_t name = Atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    if (check.size() != 1 || name == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
        return {};
    // ReadProperty takes only 32-bit items, and this is text. The limit counts 4-byte units, so up
    // to 1024 bytes are read.
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, check[0], name, utf8, 0, 256), nullptr));
    if (!reply || reply->type != utf8 || reply->format != 8)
        return {};
    const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return {text, text + xcb_get_property_value_length(reply.get())};
}

bool IsXwayland(xcb_connection_t* connection) {
    // This reply belongs to xcb's cache and must not be freed, so it is not held in a Reply. The
    // test comes first because a request to an absent extension would put the connection into an
    // error state.
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(connection, &xcb_input_id);
    if (input == nullptr || !input->present)
        return false;
    const Reply<xcb_input_xi_query_device_reply_t> devices(xcb_input_xi_query_device_reply(
        connection, xcb_input_xi_query_device(connection, XCB_INPUT_DEVICE_ALL), nullptr));
    if (!devices)
        return false;
    constexpr std::string_view kPrefix = "xwayland-";
    for (auto it = xcb_input_xi_query_device_infos_iterator(devices.get()); it.rem > 0;
         xcb_input_xi_device_info_next(&it)) {
        // The name in the reply has no terminating null, so its length must go with it.
        const std::string_view name(
            xcb_input_xi_device_info_name(it.data),
            static_cast<std::size_t>(xcb_input_xi_device_info_name_length(it.data)));
        if (name.substr(0, kPrefix.size()) == kPrefix)
            return true;
    }
    return false;
}

// Translating the window's own origin gives root coordinates however deeply it is nested. With a
// frame at 100,50 and the window at 4,24 inside it, the result is 104,74.
std::optional<QPoint> PositionOnRoot(const Window& window) {
    const Reply<xcb_translate_coordinates_reply_t> onRoot(xcb_translate_coordinates_reply(
        window.connection,
        xcb_translate_coordinates(window.connection, window.id, window.root, 0, 0), nullptr));
    if (!onRoot)
        return std::nullopt;
    return QPoint(onRoot->dst_x, onRoot->dst_y);
}

// Climbs one parent per round trip until the next one is the root. A window without a frame
// returns its own id, and a failed query returns the highest window reached.
xcb_window_t FrameOf(const Window& window) {
    xcb_window_t top = window.id;
    for (;;) {
        const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(
            window.connection, xcb_query_tree(window.connection, top), nullptr));
        if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            return top;
        top = tree->parent;
    }
}

} // namespace lgc::x11
