#include "taskbar_hint_x11.h"

#include <QWidget>

#ifdef LGC_HAVE_XCB
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>
#endif

namespace lgc {

#ifdef LGC_HAVE_XCB
namespace {

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return XCB_ATOM_NONE;
    }
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_query_tree_cookie_t cookie = xcb_query_tree(connection, window);
    xcb_query_tree_reply_t* reply = xcb_query_tree_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return XCB_WINDOW_NONE;
    }
    const xcb_window_t root = reply->root;
    std::free(reply);
    return root;
}

// The window's X11 id and the two atoms of its state that the hint needs.
struct StateAtoms {
    bool valid = false;
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = XCB_WINDOW_NONE;
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
};

StateAtoms StateAtomsOf(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return {};
    }
    StateAtoms atoms;
    atoms.connection = x11->connection();
    atoms.window = static_cast<xcb_window_t>(window->winId());
    atoms.state = InternAtom(atoms.connection, "_NET_WM_STATE");
    atoms.skipTaskbar = InternAtom(atoms.connection, "_NET_WM_STATE_SKIP_TASKBAR");
    atoms.valid = atoms.state != XCB_ATOM_NONE && atoms.skipTaskbar != XCB_ATOM_NONE;
    return atoms;
}

} // namespace

void MarkSkipTaskbarX11(QWidget* window) {
    const StateAtoms hint = StateAtomsOf(window);
    if (!hint.valid) {
        return;
    }
    xcb_connection_t* connection = hint.connection;
    const xcb_window_t id = hint.window;

    // A window that is not mapped yet says its state itself, in the property that a window
    // manager reads when it takes the window on, also one that starts later. Qt adds its own
    // states to what is there when it maps the window.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, hint.state, XCB_ATOM_ATOM, 0, 1024),
        nullptr);
    std::vector<xcb_atom_t> atoms;
    if (reply != nullptr && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto* items = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        atoms.assign(items, items + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    if (std::find(atoms.begin(), atoms.end(), hint.skipTaskbar) != atoms.end()) {
        return;
    }
    atoms.push_back(hint.skipTaskbar);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, hint.state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(atoms.size()), atoms.data());
    xcb_flush(connection);
}

void RequestSkipTaskbarX11(QWidget* window) {
    const StateAtoms hint = StateAtomsOf(window);
    if (!hint.valid) {
        return;
    }
    xcb_connection_t* connection = hint.connection;
    const xcb_window_t id = hint.window;
    const xcb_window_t root = RootOf(connection, id);
    if (root == XCB_WINDOW_NONE) {
        return;
    }

    // The EWMH way to change the state of a mapped window: a client message to the root.
    constexpr std::uint32_t NetWmStateAdd = 1;
    constexpr std::uint32_t SourceIsApplication = 1;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = hint.state;
    message.data.data32[0] = NetWmStateAdd;
    message.data.data32[1] = hint.skipTaskbar;
    message.data.data32[2] = 0;
    message.data.data32[3] = SourceIsApplication;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

#else

void MarkSkipTaskbarX11(QWidget* /*window*/) {}
void RequestSkipTaskbarX11(QWidget* /*window*/) {}

#endif

} // namespace lgc
