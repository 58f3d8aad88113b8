// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace lgc {

enum class TextStream { Out, Error };

// Writes UTF-8 text to standard output or error: as the bytes given, with "\n" line ends, to a
// file or pipe; on a Windows console as the characters they spell.
void WriteUtf8(TextStream stream, std::string_view utf8);

// For a program without a console of its own (the Windows window program) started from one:
// its text goes to that console. Does nothing where standard output and error already lead
// somewhere, and on other systems.
void AttachToParentConsole();

} // namespace lgc
