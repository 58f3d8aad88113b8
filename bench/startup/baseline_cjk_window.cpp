// SPDX-License-Identifier: GPL-3.0-or-later
// The second baseline: the bare window of baseline_window.cpp with its one label in the window's
// Chinese face, showing what the calculator shows at start in that face. The difference to the
// first baseline is what the face itself costs, whatever program shows it.
#include "bench/startup/first_paint_probe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(316, 443);
    window.move(477, 140);
    QLabel label(QStringLiteral("-196.4"), &window);
    QFont font;
    font.setFamilies({QStringLiteral("Noto Serif CJK SC")});
    font.setPointSize(9);
    label.setFont(font);
    label.setGeometry(176, 152, 113, 20);
    lgc::bench::EndAfterFirstPaint(&window, argc, argv);
    window.show();
    return QApplication::exec();
}
