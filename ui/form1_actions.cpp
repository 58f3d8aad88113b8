// SPDX-License-Identifier: GPL-3.0-or-later
// The drag strip, the close mark and the four links. None of them hides a highlight or touches
// a field.

#include "ui/form1.h"
#include "ui/platform/module1.h"
#include "ui/platform/web_links.h"

#include <QCoreApplication>

namespace lgc {

void Form1::RunClick(design::Click click) {
    switch (click) {
    case design::Click::None:
        return;
    case design::Click::Calculate:
        Label12_Click();
        return;
    case design::Click::Close:
        Label10_Click();
        return;
    case design::Click::OpenPartnerUrl1:
        OpenWebPage(PartnerUrl1());
        return;
    case design::Click::OpenPartnerUrl2:
        OpenWebPage(PartnerUrl2());
        return;
    case design::Click::OpenPartnerUrl3:
        OpenWebPage(PartnerUrl3());
        return;
    case design::Click::OpenAuthorPageUrl:
        OpenWebPage(AuthorPageUrl());
        return;
    }
}

// Any button drags: the window manager moves the window until that button is released.
void Form1::Label13_MouseDown(Qt::MouseButton button) {
    BeginWindowDrag(this, button);
}

// Ends the program at once, whatever is shown; nothing is asked and nothing is saved.
void Form1::Label10_Click() {
    QCoreApplication::exit(0);
}

} // namespace lgc
