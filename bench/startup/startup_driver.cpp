// SPDX-License-Identifier: GPL-3.0-or-later
// Times process start to first painted frame and measures peak resident memory of programs that
// report their first paint on stdout, started in turn, and prints medians and the ratios of each
// to the first. For a platform without a screen to watch, such as offscreen; screen_driver
// watches a real X screen.
// Usage: startup_driver RUNS BASELINE PROGRAM...
#include "bench/startup/rounds.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using lgc::bench::Sample;

Sample RunOnce(const char* program) {
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const auto start = std::chrono::steady_clock::now();
    std::fflush(nullptr); // or the child would write out what this process had buffered
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(program, program, static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    close(out[1]);
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') {
        line.push_back(c);
    }
    const auto painted = std::chrono::steady_clock::now();
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (line != "painted" || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not report its first paint\n", program);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(painted - start).count(), usage.ru_maxrss};
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS BASELINE PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const std::vector<const char*> programs(argv + 2, argv + argc);
    for (const char* program : programs) {
        RunOnce(program); // warms the page cache
    }
    lgc::bench::MeasureInRounds(runs, programs, [&](size_t i) { return RunOnce(programs[i]); });
    return 0;
}
