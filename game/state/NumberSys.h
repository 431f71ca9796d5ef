#pragma once

namespace Sys {

// The price of attribute points in banked return power.
class NumberSys {
 public:
  NumberSys() = delete;

  static constexpr double SoulConsumeCoefficient = 2.7;
  static constexpr int SoulConsumeParameter = 60;

  // What point number `level` of an attribute costs: level^2.7 + 60 rounded up to a whole number
  // (point 1 costs 61, point 2 67, point 10 562).
  static int NextLevelSoulConsume(int level);
};

}  // namespace Sys
