// Which event of which item runs which handler. Every other event of every item is taken by
// the item and dropped: picking a gas or typing changes no other field by itself.

#include "form1.h"
#include "windowless_item.h"

namespace lgc {

void Form1::ConnectEvents() {
    connect(label4_, &WindowlessItem::PointerMoved, this, &Form1::Label4_MouseMove);
    connect(label5_, &WindowlessItem::PointerMoved, this, &Form1::Label5_MouseMove);
    connect(label6_, &WindowlessItem::PointerMoved, this, &Form1::Label6_MouseMove);
    connect(label10_, &WindowlessItem::PointerMoved, this, &Form1::Label10_MouseMove);
    connect(label11_, &WindowlessItem::PointerMoved, this, &Form1::Label11_MouseMove);
    connect(label12_, &WindowlessItem::PointerMoved, this, &Form1::Label12_MouseMove);

    connect(label4_, &WindowlessItem::Clicked, this, &Form1::Label4_Click);
    connect(label5_, &WindowlessItem::Clicked, this, &Form1::Label5_Click);
    connect(label6_, &WindowlessItem::Clicked, this, &Form1::Label6_Click);
    connect(label10_, &WindowlessItem::Clicked, this, &Form1::Label10_Click);
    connect(label11_, &WindowlessItem::Clicked, this, &Form1::Label11_Click);
    connect(label12_, &WindowlessItem::Clicked, this, &Form1::Label12_Click);

    connect(label13_, &WindowlessItem::ButtonPressed, this, &Form1::Label13_MouseDown);
}

// Over the bare skin: lights out, then the range of whatever the selector names now.
void Form1::Form1_MouseMove() {
    HideAllOverlays();
    RefreshRangeFields();
}

// The pressed picture first, so it shows also when the click computes nothing.
void Form1::Label12_Click() {
    image16_->show();
    CalculateAndShow();
}

} // namespace lgc
