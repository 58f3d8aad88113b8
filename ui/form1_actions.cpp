// The drag strip, the close mark and the four links. None of them hides a highlight or touches
// a field.

#include "form1.h"
#include "platform/module1.h"
#include "platform/web_links.h"

#include <QCoreApplication>

namespace lgc {

// Any button drags: the window manager moves the window until that button is released.
void Form1::Label13_MouseDown(Qt::MouseButton button) {
    BeginWindowDrag(this, button);
}

// Ends the program at once, whatever is shown; nothing is asked and nothing is saved.
void Form1::Label10_Click() {
    QCoreApplication::exit(0);
}

void Form1::Label4_Click() {
    OpenWebPage(PartnerUrl1());
}
void Form1::Label5_Click() {
    OpenWebPage(PartnerUrl2());
}
void Form1::Label6_Click() {
    OpenWebPage(PartnerUrl3());
}
void Form1::Label11_Click() {
    OpenWebPage(AuthorPageUrl());
}

} // namespace lgc
