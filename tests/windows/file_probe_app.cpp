// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped program's start, plus a probe for a test that can reach the program only through
// files: every tenth of a second the texts of the inputs and fields and the control with the
// keyboard focus and the highlight pictures shown go, as lines of name=value, into the file named
// by LGC_PROBE_FILE, replaced in one step whenever they change. Built for the Windows test under
// Wine only.

#include "ui/form1.h"
#include "ui/start.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSaveFile>
#include <QStringList>
#include <QTimer>
#include <cstdio>

namespace {

// The nearest named control at or above `widget`: a combo box's editor counts as the combo box.
QString NamedControl(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"))
            return widget->objectName();
    return {};
}

QString OneLine(QString text) {
    return text.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n"));
}

QString State(const QWidget& window) {
    QStringList lines;
    const auto* combo = window.findChild<QComboBox*>(QStringLiteral("Combo1"));
    const auto* text = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
    lines << QStringLiteral("Combo1=") + (combo ? OneLine(combo->currentText()) : QString());
    lines << QStringLiteral("Text1=") + (text ? OneLine(text->text()) : QString());
    for (const char* name : {"Label1", "Label2", "Label3", "Label27"}) {
        const auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
        lines << QString::fromLatin1(name) + u'=' + (label ? OneLine(label->text()) : QString());
    }
    lines << QStringLiteral("focus=") + NamedControl(QApplication::focusWidget());
    QStringList shown;
    for (const char* name : {"Image1", "Image2", "Image3", "Image7", "Image8", "Image9", "Image13",
                             "Image14", "Image15", "Image16"}) {
        const auto* picture = window.findChild<QWidget*>(QString::fromLatin1(name));
        if (picture != nullptr && !picture->isHidden())
            shown << QString::fromLatin1(name);
    }
    lines << QStringLiteral("shown=") + shown.join(u' ');
    return lines.join(u'\n') + u'\n';
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lgc::SetUpApplication();

    const QString path = qEnvironmentVariable("LGC_PROBE_FILE");
    if (path.isEmpty()) {
        std::fputs("probe: LGC_PROBE_FILE is not set\n", stderr);
        return 2;
    }
    lgc::Form1 form;
    QString written;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const QString state = State(form);
        if (state == written)
            return;
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(state.toUtf8()) >= 0 && file.commit())
            written = state;
    });
    timer.start(100);
    lgc::ShowMainWindow(form);
    return QApplication::exec();
}
