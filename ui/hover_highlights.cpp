// SPDX-License-Identifier: GPL-3.0-or-later
// The highlight pictures: a hot spot's pointer movement lights its button, movement over the
// bare skin puts all lights out. Nothing reacts to the pointer leaving a hot spot and nothing
// is timed, so a light stays on until the pointer next moves over the bare skin.

#include "ui/form1.h"
#include "ui/windowless_item.h"

namespace lgc {

// Back to front: Image1, Image2, Image3, Image7, Image8, Image9, Image13, Image14, Image15,
// Image16.
void Form1::HideAllOverlays() {
    for (auto row = design::Items.rbegin(); row != design::Items.rend(); ++row) {
        if (row->kind == design::Kind::Overlay) {
            Item(*row)->hide();
        }
    }
}

void Form1::ShowOverlay(std::string_view name) {
    const std::size_t row = design::Find(name);
    if (row < design::Items.size()) {
        items_[row]->show();
    }
}

} // namespace lgc
