// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as a console program of its own, for Windows: a console waits for it, keeps
// its exit status and pipes its output, which it does not do for the window program.
#include "cli/command_line.h"

int main(int argc, char* argv[]) {
    return lgc::RunCommandLine(argc, argv);
}
