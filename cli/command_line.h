// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lgc {

// The program's answer to a start with arguments: a calculation, the gas list or a filling chart
// from the core, the help or the version. Returns the exit status: 0 done, 1 the calculation
// failed, 2 bad arguments. Needs no display and no application object; writes UTF-8 with decimal
// points whatever the locale.
int RunCommandLine(int argc, char* argv[]);

} // namespace lgc
