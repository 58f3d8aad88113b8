// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/desktop_connection.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace lgc {
namespace {

// A message and the context it came with, copied: the context's strings may not outlive the
// call.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

std::mutex heldMutex;
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

// What the program was told to connect to, as "DISPLAY=:1, WAYLAND_DISPLAY=wayland-0".
QByteArray NamedDesktop() {
    QByteArray named;
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty()) {
            named += (named.isEmpty() ? "" : ", ") + QByteArray(name) + "=" + value;
        }
    }
    return named;
}

void WatchingHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The only fatal message while the application object is made: no platform plugin
        // could reach a desktop. Nothing of the half-made application is worth tearing down.
        const QByteArray line = "liquefied-gas-calculator: 本程序需要图形桌面 / needs a graphical "
                                "desktop (none answers at " +
                                NamedDesktop() + "); see --help\n";
        std::fputs(line.constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard lock(heldMutex);
    held.push_back({type, context.file, context.function, context.category, context.line, text});
}

} // namespace

void WatchDesktopConnection() {
    previousHandler = qInstallMessageHandler(WatchingHandler);
}

void EndDesktopConnectionWatch() {
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldMutex);
        messages.swap(held);
    }
    for (const HeldMessage& m : messages) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        // Through whichever handler is in place again, Qt's own when there was none before.
        qt_message_output(m.type, context, m.text);
    }
}

} // namespace lgc
