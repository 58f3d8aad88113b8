// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/desktop/window_probe.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QStringList>

namespace {

// The nearest named control at or above `widget`: a combo box's editor counts as the combo box.
QString NamedControl(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"))
            return widget->objectName();
    return {};
}

// Texts may hold anything typed; keep one item per line.
QString OneLine(QString text) {
    return text.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n"));
}

} // namespace

WindowProbe::WindowProbe(QWidget* window, const QString& socketPath) : window_(window) {
    connect(&server_, &QLocalServer::newConnection, this, &WindowProbe::Answer);
    QLocalServer::removeServer(socketPath);
    server_.listen(socketPath);
}

QString WindowProbe::State() const {
    if (!window_)
        return {};
    QStringList lines;
    const auto* combo = window_->findChild<QComboBox*>(QStringLiteral("Combo1"));
    const auto* text = window_->findChild<QLineEdit*>(QStringLiteral("Text1"));
    lines << QStringLiteral("Combo1=") + (combo ? OneLine(combo->currentText()) : QString());
    lines << QStringLiteral("Text1=") + (text ? OneLine(text->text()) : QString());
    for (const char* name : {"Label1", "Label2", "Label3", "Label27"}) {
        const auto* label = window_->findChild<QLabel*>(QString::fromLatin1(name));
        lines << QString::fromLatin1(name) + u'=' + (label ? OneLine(label->text()) : QString());
    }
    lines << QStringLiteral("focus=") + NamedControl(QApplication::focusWidget());
    QStringList shown;
    for (const char* name : {"Image1", "Image2", "Image3", "Image7", "Image8", "Image9", "Image13",
                             "Image14", "Image15", "Image16"}) {
        const auto* picture = window_->findChild<QWidget*>(QString::fromLatin1(name));
        if (picture != nullptr && !picture->isHidden())
            shown << QString::fromLatin1(name);
    }
    lines << QStringLiteral("shown=") + shown.join(u' ');
    return lines.join(u'\n') + u'\n';
}

void WindowProbe::Answer() {
    while (QLocalSocket* client = server_.nextPendingConnection()) {
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        client->write(State().toUtf8());
        client->disconnectFromServer();
    }
}
