// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lgc {

// The program's answer to a start with arguments: the help, the version, or an error about the
// arguments. Returns the exit status: 0 done, 2 bad arguments. Needs no display and no
// application object; writes UTF-8 whatever the locale.
int RunCommandLine(int argc, char* argv[]);

} // namespace lgc
