// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/program_arguments.h"

namespace lgc {

// Decodes the argc entries as UTF-8 in their order; a zero argc gives an empty list.
QStringList ProgramArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromUtf8(argv[i]));
    }
    return arguments;
}

} // namespace lgc
