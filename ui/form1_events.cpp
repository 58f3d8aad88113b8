// SPDX-License-Identifier: GPL-3.0-or-later
// Which event of which item runs which handler, as the window's design says. Every other event
// of every item is taken by the item and dropped: picking a gas or typing changes no other
// field by itself, and no key calculates.

#include "ui/form1.h"
#include "ui/windowless_item.h"

#include <vector>

namespace lgc {

void Form1::ConnectEvents() {
    for (const design::Item& row : design::Items) {
        if (row.kind != design::Kind::HotSpot) {
            continue;
        }
        WindowlessItem* hotSpot = Item(row);
        // The pictures that light the button, in the order the row gives; none is hidden.
        // Looked up once here, not by name on every pointer move.
        std::vector<WindowlessItem*> lit;
        for (const std::string_view overlay : row.lights) {
            if (const std::size_t i = design::Find(overlay); i < design::Items.size()) {
                lit.push_back(items_[i]);
            }
        }
        if (!lit.empty()) {
            connect(hotSpot, &WindowlessItem::PointerMoved, this, [lit = std::move(lit)] {
                for (WindowlessItem* overlay : lit) {
                    overlay->show();
                }
            });
        }
        if (row.click != design::Click::None) {
            connect(hotSpot, &WindowlessItem::Clicked, this,
                    [this, click = row.click] { RunClick(click); });
        }
        if (row.press == design::Press::DragWindow) {
            connect(hotSpot, &WindowlessItem::ButtonPressed, this, &Form1::Label13_MouseDown);
        }
    }
}

// Over the bare skin: lights out, then the range of whatever the selector names now.
void Form1::Form1_MouseMove() {
    HideAllOverlays();
    RefreshRangeFields();
}

// The pressed picture first, so it shows also when the click computes nothing.
void Form1::Label12_Click() {
    ShowOverlay(design::Named("Label12").clickLights);
    CalculateAndShow();
}

// On its way to the magnifier the pointer crosses the bare skin, which puts the lights out and
// shows the range of the gas now named, and then lights the magnifier; without that crossing
// the calculation would find no range and show nothing.
void Form1::CalculateAsThePointerWould() {
    Form1_MouseMove();
    WindowlessItem* calculate = Item(design::Named("Label12"));
    calculate->MoveOver();
    calculate->Click();
}

} // namespace lgc
