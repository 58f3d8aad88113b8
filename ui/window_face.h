// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace lgc {

// The family of the window's face cut to the characters the window draws, which the build
// embeds, registered with the font database on first call; empty where the build embedded none
// or the font database refused it.
QString EmbeddedSongFamily();

} // namespace lgc
