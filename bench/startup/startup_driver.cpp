// Times process start to first painted frame and measures peak resident memory of programs that
// report their first paint on stdout, started in turn, and prints medians and the ratios of each
// to the first. For a platform without a screen to watch, such as offscreen; screen_driver
// watches a real X screen.
// Usage: startup_driver RUNS BASELINE PROGRAM...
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

template <typename T> T Median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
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
    std::vector<std::vector<double>> times(programs.size());
    std::vector<std::vector<long>> peaks(programs.size());
    for (int round = 0; round < runs; ++round) {
        // Each round in another order, so that no program always follows the same one.
        for (size_t k = 0; k < programs.size(); ++k) {
            const size_t i = (k + static_cast<size_t>(round)) % programs.size();
            const Sample s = RunOnce(programs[i]);
            times[i].push_back(s.milliseconds);
            peaks[i].push_back(s.peakKiB);
        }
    }
    std::printf("rounds %d, medians; ratios to %s\n", runs, programs[0]);
    std::printf("%-48s %12s %7s %12s %7s\n", "program", "frame (ms)", "ratio", "peak (KiB)",
                "ratio");
    const double t0 = Median(times[0]);
    const double m0 = static_cast<double>(Median(peaks[0]));
    for (size_t i = 0; i < programs.size(); ++i) {
        const double t = Median(times[i]);
        const double m = static_cast<double>(Median(peaks[i]));
        std::printf("%-48s %12.1f %7.3f %12.0f %7.3f\n", programs[i], t, t / t0, m, m / m0);
    }
    return 0;
}
