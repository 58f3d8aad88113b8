#include "desktop/window_move_x11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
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
#include <xcb/xinput.h>

namespace lgc::detail {

#if QT_CONFIG(xcb)

namespace {

// xcb replies are malloc'ed.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

constexpr std::uint32_t kMoveResizeMove = 8;    // _NET_WM_MOVERESIZE_MOVE
constexpr std::uint32_t kMoveResizeCancel = 11; // _NET_WM_MOVERESIZE_CANCEL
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
bool WindowManagerRunning(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_atom_t check = InternAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE)
        return false;
    const auto rootCheck = ReadProperty(connection, root, check, XCB_ATOM_WINDOW);
    if (rootCheck.size() != 1)
        return false;
    const auto selfCheck = ReadProperty(connection, rootCheck[0], check, XCB_ATOM_WINDOW);
    return selfCheck.size() == 1 && selfCheck[0] == rootCheck[0];
}

bool WindowManagerSupportsMove(xcb_connection_t* connection, xcb_window_t root,
                               xcb_atom_t moveResize) {
    const xcb_atom_t supported = InternAtom(connection, "_NET_SUPPORTED");
    if (supported == XCB_ATOM_NONE || !WindowManagerRunning(connection, root))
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

// What a _NET_WM_MOVERESIZE request says: the pointer on the root, the action and the button.
struct MoveResize {
    std::int16_t rootX;
    std::int16_t rootY;
    std::uint32_t action;
    std::uint32_t buttonNumber;
};

void SendMoveResize(xcb_connection_t* connection, xcb_window_t window, xcb_window_t root,
                    xcb_atom_t moveResize, MoveResize request) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = moveResize;
    message.data.data32[0] = static_cast<std::uint32_t>(request.rootX);
    message.data.data32[1] = static_cast<std::uint32_t>(request.rootY);
    message.data.data32[2] = request.action;
    message.data.data32[3] = request.buttonNumber;
    message.data.data32[4] = kSourceApplication;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

// The top-level ancestor of `window` below the root: the window manager's frame where it has
// put one around the window, else the window itself.
xcb_window_t FrameOf(xcb_connection_t* connection, xcb_window_t window) {
    for (;;) {
        const Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            return window;
        window = tree->parent;
    }
}

// Ends a window-manager move that may still be running although its button is up. The request
// names the button to end it, but window managers differ: some start the move only after a
// quick click's release has gone by, and then move with no button held; one ignores the release
// of any button but the left. The EWMH cancel ends the move under most; one that ignores the
// cancel still ends it at a release on its frame, sent after the request so that it arrives
// after the move has begun.
void EndWindowManagerMove(xcb_connection_t* connection, xcb_window_t window, xcb_window_t root,
                          xcb_atom_t moveResize, std::uint32_t buttonNumber) {
    const Reply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr));
    if (!pointer)
        return;

    SendMoveResize(connection, window, root, moveResize,
                   {pointer->root_x, pointer->root_y, kMoveResizeCancel, buttonNumber});

    // Only a frame of the window manager's own gets the release: sent to this program's window
    // it would reach the item under the pointer as a real one.
    const xcb_window_t frame = FrameOf(connection, window);
    if (frame != window) {
        const Reply<xcb_translate_coordinates_reply_t> inFrame(xcb_translate_coordinates_reply(
            connection,
            xcb_translate_coordinates(connection, root, frame, pointer->root_x, pointer->root_y),
            nullptr));
        xcb_button_release_event_t release{};
        release.response_type = XCB_BUTTON_RELEASE;
        release.detail = static_cast<xcb_button_t>(buttonNumber);
        release.time = XCB_CURRENT_TIME;
        release.root = root;
        release.event = frame;
        release.child = XCB_WINDOW_NONE;
        release.root_x = pointer->root_x;
        release.root_y = pointer->root_y;
        release.event_x = inFrame ? inFrame->dst_x : 0;
        release.event_y = inFrame ? inFrame->dst_y : 0;
        release.state =
            static_cast<std::uint16_t>(pointer->mask | (XCB_BUTTON_MASK_1 << (buttonNumber - 1)));
        release.same_screen = 1;
        xcb_send_event(connection, 0, frame, XCB_EVENT_MASK_BUTTON_RELEASE,
                       reinterpret_cast<const char*>(&release));
    }
    xcb_flush(connection);
}

// Watches the button of a running window-manager move: at its release the move is ended for
// the window managers that would go on without it. The window manager holds the pointer, so
// the release reaches this program only as a raw input event, which comes whatever grab is on.
class MoveWatch final : public QAbstractNativeEventFilter {
public:
    // One watch at a time: a new move takes over from the last one. Without the input
    // extension nothing is watched and null is returned.
    static MoveWatch* Start(xcb_connection_t* connection, xcb_window_t window, xcb_window_t root,
                            xcb_atom_t moveResize, std::uint32_t buttonNumber) {
        static MoveWatch watch;
        watch.Stop();
        const xcb_query_extension_reply_t* input =
            xcb_get_extension_data(connection, &xcb_input_id);
        if (input == nullptr || !input->present)
            return nullptr;
        watch.connection_ = connection;
        watch.window_ = window;
        watch.root_ = root;
        watch.moveResize_ = moveResize;
        watch.buttonNumber_ = buttonNumber;
        watch.inputOpcode_ = input->major_opcode;
        watch.SelectRawReleases(true);
        QCoreApplication::instance()->installNativeEventFilter(&watch);
        watch.running_ = true;
        return &watch;
    }

    bool ButtonStillHeld() const {
        const Reply<xcb_query_pointer_reply_t> pointer(
            xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr));
        return pointer && ButtonHeld(pointer->mask, buttonNumber_);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message,
                           qintptr* /*result*/) override {
        if (!running_ || eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_ge_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_GE_GENERIC || event->extension != inputOpcode_ ||
            event->event_type != XCB_INPUT_RAW_BUTTON_RELEASE)
            return false;
        // The raw event names the physical button; whether this move's button is up is asked
        // of the server, which applies the user's button mapping.
        if (ButtonStillHeld())
            return false;
        EndWindowManagerMove(connection_, window_, root_, moveResize_, buttonNumber_);
        Stop();
        return false;
    }

    void Stop() {
        if (!running_)
            return;
        running_ = false;
        QCoreApplication::instance()->removeNativeEventFilter(this);
        SelectRawReleases(false);
        xcb_flush(connection_);
    }

private:
    void SelectRawReleases(bool on) {
        struct {
            xcb_input_event_mask_t head;
            std::uint32_t bits;
        } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
               on ? std::uint32_t{XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE} : 0u};
        xcb_input_xi_select_events(connection_, root_, 1, &mask.head);
    }

    bool running_ = false;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t moveResize_ = XCB_ATOM_NONE;
    std::uint32_t buttonNumber_ = 0;
    std::uint8_t inputOpcode_ = 0;
};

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
    // The state of buttons above 5 cannot be asked; those moves end as the window manager sees
    // fit. For the others the watch starts before the button is looked at again, so that no
    // release can fall between the two.
    MoveWatch* watch = buttonNumber <= 5
                           ? MoveWatch::Start(connection, windowId, root, moveResize, buttonNumber)
                           : nullptr;
    if (watch != nullptr && !watch->ButtonStillHeld()) {
        watch->Stop();
        return X11MoveStart::NotHeld;
    }

    // The press gave this client an implicit pointer grab; the window manager cannot take the
    // pointer over while it is held.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);

    SendMoveResize(connection, windowId, root, moveResize,
                   {pointer->root_x, pointer->root_y, kMoveResizeMove, buttonNumber});
    xcb_flush(connection);
    return X11MoveStart::Started;
}

bool X11WindowManagerRunning() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
        return false;
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen != nullptr && WindowManagerRunning(connection, screen->root);
}

std::optional<QPoint> X11WindowPosition(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr || window->windowHandle() == nullptr)
        return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const auto windowId = static_cast<xcb_window_t>(window->windowHandle()->winId());
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, windowId), nullptr));
    if (!geometry)
        return std::nullopt;
    const Reply<xcb_translate_coordinates_reply_t> onRoot(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, windowId, geometry->root, 0, 0),
        nullptr));
    if (!onRoot)
        return std::nullopt;
    return QPoint(onRoot->dst_x, onRoot->dst_y);
}

#else

X11MoveStart BeginX11WindowManagerMove(QWidget*, Qt::MouseButton) {
    return X11MoveStart::Unavailable;
}

bool X11WindowManagerRunning() {
    return false;
}

std::optional<QPoint> X11WindowPosition(QWidget*) {
    return std::nullopt;
}

#endif

} // namespace lgc::detail
