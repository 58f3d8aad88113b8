// Times process start to first painted frame and measures peak resident memory of two programs,
// alternating them, and prints medians and the ratios of the first to the second.
// Usage: startup_driver RUNS PROGRAM BASELINE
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

struct Sample {
    double milliseconds;
    long peakKiB;
};

Sample RunOnce(const char* program) {
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const auto start = std::chrono::steady_clock::now();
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

template <typename T> T Median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM BASELINE\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    RunOnce(argv[2]); // warm the page cache for both
    RunOnce(argv[3]);
    std::vector<double> timeA, timeB;
    std::vector<long> memA, memB;
    for (int i = 0; i < runs; ++i) {
        const Sample a = RunOnce(argv[2]);
        const Sample b = RunOnce(argv[3]);
        timeA.push_back(a.milliseconds);
        memA.push_back(a.peakKiB);
        timeB.push_back(b.milliseconds);
        memB.push_back(b.peakKiB);
    }
    const double tA = Median(timeA), tB = Median(timeB);
    const double mA = static_cast<double>(Median(memA)), mB = static_cast<double>(Median(memB));
    std::printf("runs each                  %d\n", runs);
    std::printf("start to first frame (ms)  program %.1f  baseline %.1f  ratio %.3f\n", tA, tB,
                tA / tB);
    std::printf("peak resident (KiB)        program %.0f  baseline %.0f  ratio %.3f\n", mA, mB,
                mA / mB);
    return 0;
}
