// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/text_stream.h"

#include <cstdio>

namespace lgc {

void WriteUtf8(TextStream stream, std::string_view utf8) {
    // Bytes out as they are: the gas names must not depend on the locale's character set.
    std::fwrite(utf8.data(), 1, utf8.size(), stream == TextStream::Error ? stderr : stdout);
}

void AttachToParentConsole() {}

} // namespace lgc
