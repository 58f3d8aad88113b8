// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/desktop/window_probe.h"

#include "tests/support/window_state.h"

#include <QLocalSocket>

WindowProbe::WindowProbe(QWidget* window, const QString& socketPath) : window_(window) {
    connect(&server_, &QLocalServer::newConnection, this, &WindowProbe::Answer);
    // A socket file left behind by a run that crashed would make listen fail, so it is removed
    // first.
    QLocalServer::removeServer(socketPath);
    server_.listen(socketPath);
}

QString WindowProbe::State() const {
    return window_ ? lgc::test::WindowStateText(*window_) : QString();
}

void WindowProbe::Answer() {
    // One signal may stand for several waiting clients, so the queue is emptied each time.
    while (QLocalSocket* client = server_.nextPendingConnection()) {
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        client->write(State().toUtf8());
        // Closing waits until the written text has been sent.
        client->disconnectFromServer();
    }
}
