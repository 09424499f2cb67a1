// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A goal's times against its yardstick's, measured in turns in one run: the minimum and the
// median of each, and their ratios, as the benchmark's counters.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

inline void reportRatios(benchmark::State& state, std::vector<double> ours,
                         std::vector<double> yardstick, const std::string& yardstickName) {
  std::sort(ours.begin(), ours.end());
  std::sort(yardstick.begin(), yardstick.end());
  const std::size_t middle = ours.size() / 2;
  state.counters["min_ms"] = ours.front() * 1000;
  state.counters["median_ms"] = ours[middle] * 1000;
  state.counters[yardstickName + "_min_ms"] = yardstick.front() * 1000;
  state.counters[yardstickName + "_median_ms"] = yardstick[middle] * 1000;
  state.counters["ratio_min"] = ours.front() / yardstick.front();
  state.counters["ratio_median"] = ours[middle] / yardstick[middle];
}
