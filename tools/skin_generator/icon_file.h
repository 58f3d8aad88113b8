// SPDX-License-Identifier: GPL-3.0-or-later
// Windows icon file with one 256-colour image, for the window and the Windows build.
#pragma once

#include <QByteArray>
#include <QImage>

namespace lgc::skin {

// Reduces `image` (any size up to 256 × 256, with alpha) to at most 256 colours by median cut
// and encodes it as an ICO with an 8-bit palette image and a 1-bit transparency mask.
QByteArray EncodeIco256(const QImage& image);

} // namespace lgc::skin
