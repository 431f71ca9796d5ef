#pragma once
#include <algorithm>
#include <climits>

namespace Data {

// Sums of the run's counters (gold, return power, stack quantities, favour, counts) kept in the int
// range: a result beyond it stops at the bound instead of overflowing.
class IntRange {
 public:
  IntRange() = delete;

  static constexpr int Clamp(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
  }
  static constexpr int Add(int a, int b) { return Clamp(static_cast<long long>(a) + b); }
  static constexpr int Sub(int a, int b) { return Clamp(static_cast<long long>(a) - b); }
  static constexpr int Mul(int a, int b) { return Clamp(static_cast<long long>(a) * b); }
  // A real number truncated towards zero, stopping at the bounds.
  static constexpr int Truncate(double value) {
    return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
  }
};

}  // namespace Data
