#include "desktop/window_move_x11.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>
#include <xcb/xcb.h>

namespace lgc::detail {

#if QT_CONFIG(xcb)

namespace {

// xcb replies are malloc'ed.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

constexpr std::uint32_t kMoveResizeMove = 8;    // _NET_WM_MOVERESIZE_MOVE
constexpr std::uint32_t kSourceApplication = 1; // source indication: a normal application

xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit items of a property, empty when it is missing or of another type.
std::vector<std::uint32_t> ReadProperty(xcb_connection_t* connection, xcb_window_t window,
                                        xcb_atom_t property, xcb_atom_t type) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const auto count = static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4;
    return {items, items + count};
}

// An EWMH window manager names its check window on the root and on that window itself; a
// stale root property left by a window manager that has gone fails the second test.
bool WindowManagerSupportsMove(xcb_connection_t* connection, xcb_window_t root,
                               xcb_atom_t moveResize) {
    const xcb_atom_t check = InternAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t supported = InternAtom(connection, "_NET_SUPPORTED");
    if (check == XCB_ATOM_NONE || supported == XCB_ATOM_NONE)
        return false;
    const auto rootCheck = ReadProperty(connection, root, check, XCB_ATOM_WINDOW);
    if (rootCheck.size() != 1)
        return false;
    const auto selfCheck = ReadProperty(connection, rootCheck[0], check, XCB_ATOM_WINDOW);
    if (selfCheck.size() != 1 || selfCheck[0] != rootCheck[0])
        return false;
    const auto atoms = ReadProperty(connection, root, supported, XCB_ATOM_ATOM);
    return std::find(atoms.begin(), atoms.end(), moveResize) != atoms.end();
}

// X11 numbers its buttons 1 left, 2 middle, 3 right, 4 to 7 for the wheels, then 8 onwards
// for the extra buttons that Qt calls ExtraButton1 onwards (bit 3 onwards).
std::uint32_t X11ButtonNumber(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::MiddleButton:
        return 2;
    case Qt::RightButton:
        return 3;
    default:
        break;
    }
    const auto bits = static_cast<std::uint32_t>(button);
    if (bits < static_cast<std::uint32_t>(Qt::ExtraButton1) || !std::has_single_bit(bits))
        return 0;
    return static_cast<std::uint32_t>(std::countr_zero(bits)) + 5;
}

// The core protocol reports the state of buttons 1 to 5 only; others count as held.
bool ButtonHeld(std::uint16_t mask, std::uint32_t buttonNumber) {
    if (buttonNumber > 5)
        return true;
    return (mask & (XCB_BUTTON_MASK_1 << (buttonNumber - 1))) != 0;
}

} // namespace

X11MoveStart BeginX11WindowManagerMove(QWidget* window, Qt::MouseButton button) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || window->windowHandle() == nullptr)
        return X11MoveStart::Unavailable;
    xcb_connection_t* connection = x11->connection();
    const std::uint32_t buttonNumber = X11ButtonNumber(button);
    if (connection == nullptr || buttonNumber == 0)
        return X11MoveStart::Unavailable;

    const auto windowId = static_cast<xcb_window_t>(window->windowHandle()->winId());
    const Reply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, windowId), nullptr));
    if (!pointer)
        return X11MoveStart::Unavailable;
    const xcb_window_t root = pointer->root;
    const xcb_atom_t moveResize = InternAtom(connection, "_NET_WM_MOVERESIZE");
    if (moveResize == XCB_ATOM_NONE || !WindowManagerSupportsMove(connection, root, moveResize))
        return X11MoveStart::Unavailable;
    // A move begun after a quick click would follow the pointer with no button to end it.
    if (!ButtonHeld(pointer->mask, buttonNumber))
        return X11MoveStart::NotHeld;

    // The press gave this client an implicit pointer grab; the window manager cannot take the
    // pointer over while it is held.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = windowId;
    message.type = moveResize;
    message.data.data32[0] = static_cast<std::uint32_t>(pointer->root_x);
    message.data.data32[1] = static_cast<std::uint32_t>(pointer->root_y);
    message.data.data32[2] = kMoveResizeMove;
    message.data.data32[3] = buttonNumber;
    message.data.data32[4] = kSourceApplication;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return X11MoveStart::Started;
}

#else

X11MoveStart BeginX11WindowManagerMove(QWidget*, Qt::MouseButton) {
    return X11MoveStart::Unavailable;
}

#endif

} // namespace lgc::detail
