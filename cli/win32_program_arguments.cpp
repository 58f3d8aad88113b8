// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/program_arguments.h"

#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

namespace lgc {

QStringList ProgramArguments(int argc, char* argv[]) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        // Not expected; the narrow arguments are better than none.
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        return arguments;
    }
    QStringList arguments;
    for (int i = 0; i < count; ++i)
        arguments.append(QString::fromWCharArray(wide[i]));
    LocalFree(wide);
    return arguments;
}

} // namespace lgc
