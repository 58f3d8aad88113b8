#include "form1.h"
#include "start.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lgc::SetUpApplication();
    lgc::Form1 form;
    lgc::ShowMainWindow(form);
    return QApplication::exec();
}
