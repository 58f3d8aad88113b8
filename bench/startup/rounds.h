// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

namespace lgc::bench {

struct Sample {
    double milliseconds;
    long peakKiB;
};

template <typename T> T Median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Measures every program once a round with `measure(index)`, each round in another order so that
// no program always follows the same one, and prints the medians and their ratios to the first.
template <typename Measure>
void MeasureInRounds(int rounds, const std::vector<const char*>& programs, Measure measure) {
    std::vector<std::vector<double>> times(programs.size());
    std::vector<std::vector<long>> peaks(programs.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t k = 0; k < programs.size(); ++k) {
            const size_t i = (k + static_cast<size_t>(round)) % programs.size();
            const Sample s = measure(i);
            times[i].push_back(s.milliseconds);
            peaks[i].push_back(s.peakKiB);
        }
    }
    std::printf("rounds %d, medians; ratios to %s\n", rounds, programs[0]);
    std::printf("%-48s %12s %7s %12s %7s\n", "program", "frame (ms)", "ratio", "peak (KiB)",
                "ratio");
    const double t0 = Median(times[0]);
    const double m0 = static_cast<double>(Median(peaks[0]));
    for (size_t i = 0; i < programs.size(); ++i) {
        const double t = Median(times[i]);
        const double m = static_cast<double>(Median(peaks[i]));
        std::printf("%-48s %12.1f %7.3f %12.0f %7.3f\n", programs[i], t, t / t0, m, m / m0);
    }
}

} // namespace lgc::bench
