// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline: a bare frameless 316 x 443 Qt window with one label.
#include "bench/startup/first_paint_probe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(316, 443);
    window.move(477, 140);
    QLabel label(QStringLiteral("Form1"), &window);
    label.setGeometry(56, 243, 83, 25);
    lgc::bench::EndAfterFirstPaint(&window, argc, argv);
    window.show();
    return QApplication::exec();
}
