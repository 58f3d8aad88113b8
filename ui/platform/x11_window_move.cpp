// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/x11_window_move.h"

#include "ui/platform/x11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>
#include <xcb/xinput.h>

namespace lgc::detail {

using x11::Reply;

namespace {

constexpr std::uint32_t kMoveResizeMove = 8;    // _NET_WM_MOVERESIZE_MOVE
constexpr std::uint32_t kMoveResizeCancel = 11; // _NET_WM_MOVERESIZE_CANCEL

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

// A _NET_WM_MOVERESIZE request: the pointer on the root, the action and the button.
void SendMoveResize(const x11::Window& window, xcb_atom_t moveResize, std::int16_t rootX,
                    std::int16_t rootY, std::uint32_t action, std::uint32_t buttonNumber) {
    x11::SendToWindowManager(window, moveResize,
                             {static_cast<std::uint32_t>(rootX), static_cast<std::uint32_t>(rootY),
                              action, buttonNumber, x11::kSourceApplication});
}

// Ends a window-manager move that may still be running although its button is up. The request
// names the button to end it, but window managers differ: some start the move only after a
// quick click's release has gone by, and then move with no button held; one ignores the release
// of any button but the left. The EWMH cancel ends the move under most; one that ignores the
// cancel still ends it at a release on its frame, sent after the request so that it arrives
// after the move has begun.
void EndWindowManagerMove(const x11::Window& window, xcb_atom_t moveResize,
                          std::uint32_t buttonNumber) {
    xcb_connection_t* connection = window.connection;
    const xcb_window_t root = window.root;
    // The cancel goes first and at once: the pointer may already be on its way, and each
    // motion the window manager sees before it still moves the window. It needs no place.
    SendMoveResize(window, moveResize, 0, 0, kMoveResizeCancel, buttonNumber);
    xcb_flush(connection);

    const Reply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr));
    if (!pointer)
        return;

    // Only a frame of the window manager's own gets the release: sent to this program's window
    // it would reach the item under the pointer as a real one.
    const xcb_window_t frame = x11::FrameOf(window);
    if (frame != window.id) {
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

// Whether the window manager's move can be ended at the release of the button. Mutter ends its
// move only at the release of the left button or of the one it resizes with; under X11 the
// watch below ends it for the others. On Xwayland the compositor holds the pointer through
// the move and no release reaches this program, so the move would follow the pointer until
// the next left click: there every other button moves the window by hand.
bool WindowManagerEndsMove(xcb_connection_t* connection, xcb_window_t root,
                           std::uint32_t buttonNumber) {
    if (buttonNumber == 1)
        return true;
    const std::string name = x11::WindowManagerName(connection, root);
    if (name != "Mutter" && name != "GNOME Shell")
        return true;
    return !x11::IsXwayland(connection);
}

// Watches the button of a running window-manager move: at its release the move is ended for
// the window managers that would go on without it. The window manager holds the pointer, so
// the release reaches this program only as a raw input event, which comes whatever grab is on.
class MoveWatch final : public QAbstractNativeEventFilter {
public:
    // One watch at a time: a new move takes over from the last one. Without the input
    // extension nothing is watched and null is returned.
    static MoveWatch* Start(const x11::Window& window, xcb_atom_t moveResize,
                            std::uint32_t buttonNumber) {
        static MoveWatch watch;
        watch.Stop();
        const xcb_query_extension_reply_t* input =
            xcb_get_extension_data(window.connection, &xcb_input_id);
        if (input == nullptr || !input->present)
            return nullptr;
        watch.window_ = window;
        watch.moveResize_ = moveResize;
        watch.buttonNumber_ = buttonNumber;
        watch.inputOpcode_ = input->major_opcode;
        watch.ReadButtonMapping();
        watch.SelectRawReleases(true);
        QCoreApplication::instance()->installNativeEventFilter(&watch);
        watch.running_ = true;
        return &watch;
    }

    bool ButtonStillHeld() const {
        const Reply<xcb_query_pointer_reply_t> pointer(xcb_query_pointer_reply(
            window_.connection, xcb_query_pointer(window_.connection, window_.root), nullptr));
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
        // The raw event names the physical button, before the user's button mapping.
        const auto* release = static_cast<const xcb_input_raw_button_release_event_t*>(message);
        if (LogicalButton(release->detail) != buttonNumber_)
            return false;
        EndWindowManagerMove(window_, moveResize_, buttonNumber_);
        Stop();
        return false;
    }

    void Stop() {
        if (!running_)
            return;
        running_ = false;
        QCoreApplication::instance()->removeNativeEventFilter(this);
        SelectRawReleases(false);
        xcb_flush(window_.connection);
    }

private:
    // Read once as the move begins, so that the release is matched without asking the server.
    void ReadButtonMapping() {
        mapping_.clear();
        const Reply<xcb_get_pointer_mapping_reply_t> reply(xcb_get_pointer_mapping_reply(
            window_.connection, xcb_get_pointer_mapping(window_.connection), nullptr));
        if (!reply)
            return;
        const std::uint8_t* map = xcb_get_pointer_mapping_map(reply.get());
        mapping_.assign(map, map + xcb_get_pointer_mapping_map_length(reply.get()));
    }

    std::uint32_t LogicalButton(std::uint32_t physical) const {
        if (physical == 0 || physical > mapping_.size())
            return physical;
        return mapping_[physical - 1];
    }

    void SelectRawReleases(bool on) {
        struct {
            xcb_input_event_mask_t head;
            std::uint32_t bits;
        } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
               on ? std::uint32_t{XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE} : 0u};
        xcb_input_xi_select_events(window_.connection, window_.root, 1, &mask.head);
    }

    bool running_ = false;
    x11::Window window_{};
    xcb_atom_t moveResize_ = XCB_ATOM_NONE;
    std::uint32_t buttonNumber_ = 0;
    std::uint8_t inputOpcode_ = 0;
    std::vector<std::uint8_t> mapping_;
};

} // namespace

X11MoveStart BeginX11WindowManagerMove(QWidget* window, Qt::MouseButton button) {
    const std::uint32_t buttonNumber = X11ButtonNumber(button);
    const auto handle = window->windowHandle() != nullptr ? x11::WindowOf(window) : std::nullopt;
    if (!handle || buttonNumber == 0)
        return X11MoveStart::Unavailable;
    xcb_connection_t* connection = handle->connection;

    const Reply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, handle->id), nullptr));
    if (!pointer)
        return X11MoveStart::Unavailable;
    const xcb_atom_t moveResize = x11::Atom(connection, "_NET_WM_MOVERESIZE");
    if (!x11::WindowManagerSupports(connection, handle->root, moveResize))
        return X11MoveStart::Unavailable;
    // A move begun after a quick click would follow the pointer with no button to end it.
    if (!ButtonHeld(pointer->mask, buttonNumber))
        return X11MoveStart::NotHeld;
    if (!WindowManagerEndsMove(connection, handle->root, buttonNumber))
        return X11MoveStart::Unavailable;
    // The state of buttons above 5 cannot be asked; those moves end as the window manager sees
    // fit. For the others the watch starts before the button is looked at again, so that no
    // release can fall between the two.
    MoveWatch* watch =
        buttonNumber <= 5 ? MoveWatch::Start(*handle, moveResize, buttonNumber) : nullptr;
    if (watch != nullptr && !watch->ButtonStillHeld()) {
        watch->Stop();
        return X11MoveStart::NotHeld;
    }

    // The press gave this client an implicit pointer grab; the window manager cannot take the
    // pointer over while it is held.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);

    SendMoveResize(*handle, moveResize, pointer->root_x, pointer->root_y, kMoveResizeMove,
                   buttonNumber);
    xcb_flush(connection);
    return X11MoveStart::Started;
}

std::optional<QPoint> X11WindowPosition(QWidget* window) {
    if (window->windowHandle() == nullptr)
        return std::nullopt;
    const auto handle = x11::WindowOf(window);
    return handle ? x11::PositionOnRoot(*handle) : std::nullopt;
}

} // namespace lgc::detail
