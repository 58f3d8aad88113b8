// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what the window probe on the socket named by the one argument answers.

#include <QCoreApplication>
#include <QLocalSocket>
#include <cstdio>

// Connects to a local socket, gathers what the peer sends and writes it unchanged to stdout,
// returning 2 for wrong usage and 1 for no connection or no answer.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: lgc_probe_query SOCKET\n", stderr);
        return 2;
    }
    QLocalSocket socket;
    socket.connectToServer(QString::fromLocal8Bit(argv[1]));
    if (!socket.waitForConnected(2000)) {
        std::fprintf(stderr, "probe: %s\n", qPrintable(socket.errorString()));
        return 1;
    }
    QByteArray answer;
    // The two seconds start anew with each wait, so a long answer may take longer in total.
    while (socket.state() == QLocalSocket::ConnectedState && socket.waitForReadyRead(2000))
        answer += socket.readAll();
    answer += socket.readAll();
    if (answer.isEmpty()) {
        std::fputs("probe: no answer\n", stderr);
        return 1;
    }
    std::fwrite(answer.constData(), 1, static_cast<std::size_t>(answer.size()), stdout);
    return 0;
}
