// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator as its program starts it, ending at its first painted frame.
#include "bench/startup/first_paint_probe.h"
#include "ui/form1.h"
#include "ui/start.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lgc::SetUpApplication();
    lgc::Form1 form;
    lgc::bench::EndAfterFirstPaint(&form, argc, argv);
    lgc::ShowMainWindow(form);
    return QApplication::exec();
}
