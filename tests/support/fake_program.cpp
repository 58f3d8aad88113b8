// SPDX-License-Identifier: GPL-3.0-or-later
// A program whose end the running harness's test chooses by its first argument:
//   exit STATUS OUT ERR   writes OUT and ERR as they are, then exits with STATUS
//   arguments ARG...      writes each further argument on a line of its own, then exits with 0
//   crash                 ends as a crashed program does
//   hang SECONDS          sleeps that long, then exits with 0
// Standard C++ and the system's calls only, so that it starts as quickly as a program can.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>
#else
#include <csignal>
#include <sys/prctl.h>
#endif

namespace {

// The arguments in UTF-8. On Windows they are read from the wide command line as the
// calculator reads its own, so that a row shows what that program would be given.
std::vector<std::string> Arguments(int argc, char* argv[]) {
    std::vector<std::string> arguments;
#ifdef _WIN32
    (void)argc;
    (void)argv;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 0; wide != nullptr && i < count; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string text(size_t(size > 0 ? size - 1 : 0), '\0');
        if (size > 1) {
            WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, text.data(), size, nullptr, nullptr);
        }
        arguments.push_back(text);
    }
    LocalFree(wide);
#else
    for (int i = 0; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
#endif
    return arguments;
}

void Write(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

[[noreturn]] void Crash() {
#ifdef _WIN32
    // The status of an access violation, without the debugger Wine starts for a real one.
    TerminateProcess(GetCurrentProcess(), 0xC0000005u);
#else
    // A real fault's signal, without a core file for the system to collect.
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    std::signal(SIGSEGV, SIG_DFL);
    std::raise(SIGSEGV);
#endif
    std::abort();
}

} // namespace

int main(int argc, char* argv[]) {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    const std::vector<std::string> arguments = Arguments(argc, argv);
    const std::string mode = arguments.size() > 1 ? arguments[1] : std::string();
    if (mode == "exit" && arguments.size() == 5) {
        Write(stdout, arguments[3]);
        Write(stderr, arguments[4]);
        return std::atoi(arguments[2].c_str());
    }
    if (mode == "arguments") {
        for (size_t i = 2; i < arguments.size(); ++i) {
            Write(stdout, arguments[i] + "\n");
        }
        return 0;
    }
    if (mode == "crash") {
        Crash();
    }
    if (mode == "hang" && arguments.size() == 3) {
        std::this_thread::sleep_for(std::chrono::seconds(std::atoi(arguments[2].c_str())));
        return 0;
    }
    Write(stderr, "usage: lgc_fake_program exit STATUS OUT ERR | arguments ARG... | crash | "
                  "hang SECONDS\n");
    return 64;
}
