// What the benchmarks share: timing, the heap in use, and the figure lines
// that bench/run counts.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <vector>

namespace pelmora::bench {

inline double Seconds(const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double BestSeconds(int repeats, const std::function<void()>& run) {
  double best = 1e300;
  for (int i = 0; i < repeats; ++i) best = std::min(best, Seconds(run));
  return best;
}

// The middle value (the mean of the two middle ones for an even count).
inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

inline std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// "NAME: value (target at most T) met|NOT met", the value with `decimals` digits.
inline void ReportAtMost(const char* name, double value, double target, const char* unit, int decimals = 2) {
  std::printf("%s: %.*f%s (target at most %.2f%s) %s\n", name, decimals, value, unit, target, unit,
              value <= target ? "met" : "NOT met");
}

inline void ReportAtLeast(const char* name, double value, double target, const char* unit, int decimals = 0) {
  std::printf("%s: %.*f%s (target at least %.*f%s) %s\n", name, decimals, value, unit, decimals, target, unit,
              value >= target ? "met" : "NOT met");
}

}  // namespace pelmora::bench
