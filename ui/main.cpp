#include "form1.h"
#include "pictures.h"
#include "platform/window_style.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(lgc::LoadWindowIcon());
    // Whatever closes the window ends the program, with status 0.
    QApplication::setQuitOnLastWindowClosed(true);

    lgc::Form1 form;
    form.show();
    lgc::RequestNoTaskbarButton(&form);
    return QApplication::exec();
}
