// The calculator as its program starts it, ending at its first painted frame.
#include "first_paint_probe.h"
#include "form1.h"
#include "pictures.h"
#include "platform/window_style.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(lgc::LoadWindowIcon());
    lgc::Form1 form;
    lgc::bench::FirstPaintProbe probe(&form);
    form.show();
    lgc::RequestNoTaskbarButton(&form);
    return QApplication::exec();
}
