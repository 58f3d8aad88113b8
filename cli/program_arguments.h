// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace lgc {

// The arguments the program was started with, the program's name first, as text. On Windows
// they are read from the wide command line: the `argv` main receives there is in the ANSI code
// page, which turns characters such as 丙烷 into question marks.
QStringList ProgramArguments(int argc, char* argv[]);

} // namespace lgc
