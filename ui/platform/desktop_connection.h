// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lgc {

// Qt ends a program whose platform plugin cannot reach the desktop with a fatal message about
// reinstalling it and an abort (status 134). Between these two calls, made around the
// construction of the application object, such a failure writes the program's own one line
// instead and ends with status 1. Every other message Qt writes in between is held and passed
// on unchanged once the desktop is reached.
void WatchDesktopConnection();
void EndDesktopConnectionWatch();

} // namespace lgc
