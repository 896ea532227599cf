// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small figures helpers shared by the benchmarks: they print, they never assert.
#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

inline double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}
inline double median(const std::vector<double> &v) { return percentile(v, 0.5); }

// One row of the table every benchmark prints: name, median, p99, unit, target.
inline void row(const char *name, const std::vector<double> &v, const char *unit, const char *target)
{
    std::printf("%-38s median %8.3f %-3s  p99 %8.3f %-3s  (n=%zu)  target: %s\n", name, median(v), unit,
                percentile(v, 0.99), unit, v.size(), target);
    std::fflush(stdout);
}

} // namespace bench
