#pragma once

namespace lgc {

// Lets assistive technology read the text fields and press the hot spots of the main window.
// Call once, before the window is built.
void InstallWindowAccessibility();

} // namespace lgc
