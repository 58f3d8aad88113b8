// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocalServer>
#include <QPointer>

class QWidget;

// Tells every client that connects what the window shows right now, as lines of name=value, and
// hangs up: the texts of the inputs and fields, the control that has the keyboard focus and the
// highlight pictures that are shown. The desktop test reads it instead of pixels.
class WindowProbe : public QObject {
    Q_OBJECT

public:
    // Listens on the local socket `socketPath`.
    WindowProbe(QWidget* window, const QString& socketPath);

    bool IsListening() const { return server_.isListening(); }
    QString State() const;

private:
    void Answer();

    QPointer<QWidget> window_;
    QLocalServer server_;
};
