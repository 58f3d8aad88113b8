// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/wayland_shell.h"

#include "plasma-shell-client-protocol.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstring>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

namespace lgc::detail {

namespace {

// The compositor's globals this program cares about, read once on a queue of its own, so that
// nothing of Qt's own queue is dispatched here.
struct Globals {
    wl_display* display = nullptr;
    // The registry and what is bound through it inherit this queue, so it has to live as long as
    // `plasmaShell`.
    wl_event_queue* queue = nullptr;
    org_kde_plasma_shell* plasmaShell = nullptr;
    bool gtkShell = false;
};

// Runs inside ReadGlobals' roundtrip, once for each global the compositor announces; `data` is the
// Globals being filled there.
void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
    auto* globals = static_cast<Globals*>(data);
    // The skip-taskbar request came with the shell's second version.
    constexpr std::uint32_t kSkipTaskbarSince =
        ORG_KDE_PLASMA_SURFACE_SET_SKIP_TASKBAR_SINCE_VERSION;
    if (std::strcmp(interface, org_kde_plasma_shell_interface.name) == 0 &&
        version >= kSkipTaskbarSince) {
        // Bound at the version needed, not the one offered: an offer of 1 is passed over, and an
        // offer of 5 is still bound at 2.
        globals->plasmaShell = static_cast<org_kde_plasma_shell*>(
            wl_registry_bind(registry, name, &org_kde_plasma_shell_interface, kSkipTaskbarSince));
    } else if (std::strcmp(interface, "gtk_shell1") == 0) {
        globals->gtkShell = true;
    }
}

// Removals are not followed, but the listener needs an entry here because libwayland calls through
// it.
void OnGlobalRemoved(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemoved};

QPlatformNativeInterface* Native() {
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return nullptr;
    return QGuiApplication::platformNativeInterface();
}

// The first call's result is kept for good, an empty one too, so the application object must exist
// before anything calls this.
const Globals& ReadGlobals() {
    static const Globals globals = [] {
        Globals read;
        QPlatformNativeInterface* native = Native();
        if (native == nullptr)
            return read;
        read.display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
        if (read.display == nullptr)
            return read;
        read.queue = wl_display_create_queue(read.display);
        // The queue is set on a wrapper so that the registry is born on it. Moving the registry
        // over afterwards would leave a moment in which its events could land on Qt's queue.
        auto* display = static_cast<wl_display*>(wl_proxy_create_wrapper(read.display));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(display), read.queue);
        wl_registry* registry = wl_display_get_registry(display);
        wl_proxy_wrapper_destroy(display);
        // The listener holds the address of a local, so the registry must be destroyed before the
        // lambda returns.
        wl_registry_add_listener(registry, &kRegistryListener, &read);
        // One roundtrip is enough: the compositor announces its present globals before it answers
        // the sync that this waits for.
        wl_display_roundtrip_queue(read.display, read.queue);
        wl_registry_destroy(registry);
        return read;
    }();
    return globals;
}

} // namespace

void RequestSkipTaskbarWayland(QWidget* window) {
    QPlatformNativeInterface* native = Native();
    if (native == nullptr || window == nullptr || window->windowHandle() == nullptr)
        return;
    const Globals& globals = ReadGlobals();
    if (globals.plasmaShell == nullptr)
        return;
    auto* surface = static_cast<wl_surface*>(
        native->nativeResourceForWindow("surface", window->windowHandle()));
    if (surface == nullptr)
        return;
    // The plasma surface lives as long as the program: the request holds while it exists.
    static org_kde_plasma_surface* plasmaSurface = nullptr;
    if (plasmaSurface == nullptr)
        plasmaSurface = org_kde_plasma_shell_get_surface(globals.plasmaShell, surface);
    org_kde_plasma_surface_set_skip_taskbar(plasmaSurface, 1);
    // The request only sits in the client's buffer until a flush.
    wl_display_flush(globals.display);
}

// Other platforms get true without any globals being read. A right button gives false where
// gtk_shell1 is offered, and BeginWindowDrag then starts no move.
bool WaylandMoveEndsAtRelease(Qt::MouseButton button) {
    if (button == Qt::LeftButton || button == Qt::MiddleButton || Native() == nullptr)
        return true;
    return !ReadGlobals().gtkShell;
}

} // namespace lgc::detail
