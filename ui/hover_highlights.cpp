// The highlight pictures: a hot spot's pointer movement lights its button, movement over the
// bare skin puts all lights out. Nothing reacts to the pointer leaving a hot spot and nothing
// is timed, so a light stays on until the pointer next moves over the bare skin.

#include "form1.h"
#include "windowless_item.h"

namespace lgc {

void Form1::HideAllOverlays() {
    for (WindowlessItem* overlay : {image1_, image2_, image3_, image7_, image8_, image9_, image13_,
                                    image14_, image15_, image16_}) {
        overlay->hide();
    }
}

void Form1::ShowOverlays(std::initializer_list<WindowlessItem*> overlays) {
    for (WindowlessItem* overlay : overlays) {
        overlay->show();
    }
}

// Partner logos: the enlarged logo in the emblem frame, then the lit small logo.
void Form1::Label4_MouseMove() {
    ShowOverlays({image1_, image7_});
}
void Form1::Label5_MouseMove() {
    ShowOverlays({image2_, image8_});
}
void Form1::Label6_MouseMove() {
    ShowOverlays({image3_, image9_});
}

// The close mark.
void Form1::Label10_MouseMove() {
    ShowOverlays({image13_});
}
// The avatar.
void Form1::Label11_MouseMove() {
    ShowOverlays({image14_});
}
// The calculate button: the hover picture; a click adds the pressed one above it.
void Form1::Label12_MouseMove() {
    ShowOverlays({image15_});
}

} // namespace lgc
