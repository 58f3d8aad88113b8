// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows right now, as lines of name=value: the texts of the inputs and fields,
// the control that has the keyboard focus and the highlight pictures that are shown. The
// desktop probes hand it to tests that read it instead of pixels.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace lgc::test {

namespace detail {

// The nearest named control at or above `widget`: a combo box's editor counts as the combo box.
inline QString NamedControl(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"))
            return widget->objectName();
    return {};
}

// Texts may hold anything typed; keep one item per line.
inline QString OneLine(QString text) {
    return text.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n"));
}

} // namespace detail

inline QString WindowStateText(const QWidget& window) {
    using detail::OneLine;
    QStringList lines;
    const auto* combo = window.findChild<QComboBox*>(QStringLiteral("Combo1"));
    const auto* text = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
    lines << QStringLiteral("Combo1=") + (combo ? OneLine(combo->currentText()) : QString());
    lines << QStringLiteral("Text1=") + (text ? OneLine(text->text()) : QString());
    for (const char* name : {"Label1", "Label2", "Label3", "Label27"}) {
        const auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
        lines << QString::fromLatin1(name) + u'=' + (label ? OneLine(label->text()) : QString());
    }
    lines << QStringLiteral("focus=") + detail::NamedControl(QApplication::focusWidget());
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

} // namespace lgc::test
