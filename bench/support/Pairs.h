#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <numeric>
#include <vector>

// Paired measurements, for a cost too small to see beside the spread of whole runs: each pair
// measures a thing without and with the step, in alternating order.
namespace Tovrin::Bench {

inline double Mean(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

inline double StandardDeviation(const std::vector<double>& values)
{
    const double mean = Mean(values);
    double sum = 0;
    for (const double value : values)
        sum += (value - mean) * (value - mean);
    return std::sqrt(sum / static_cast<double>(values.size() - 1));
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// Both sides of the pairs so far, and what they tell.
struct Pairs
{
    std::vector<double> without;
    std::vector<double> with;
    std::vector<double> differences;

    void Add(double plain, double stepped)
    {
        without.push_back(plain);
        with.push_back(stepped);
        differences.push_back(stepped - plain);
    }
    /// The counters: both means, the mean and median of the per-pair differences, their standard
    /// deviation and the 95% interval of the mean difference.
    void Report(benchmark::State& state) const
    {
        const double spread = StandardDeviation(differences);
        state.counters["without_ms"] = Mean(without);
        state.counters["with_ms"] = Mean(with);
        state.counters["diff_ms"] = Mean(differences);
        state.counters["diff_median_ms"] = Median(differences);
        state.counters["diff_sd_ms"] = spread;
        state.counters["diff_ci95_ms"] = 1.96 * spread / std::sqrt(static_cast<double>(differences.size()));
        state.counters["pairs"] = static_cast<double>(differences.size());
    }
};

} // namespace Tovrin::Bench
