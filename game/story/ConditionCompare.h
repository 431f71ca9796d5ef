#pragma once
#include <cstdint>

// The comparison of every story test with an operator field: the tested value against the action's
// number by EnumGroup::Condition (大于 0, 小于 1, 等于 2, 大于等于 3, 小于等于 4). Any other operator
// number is false, so the test takes its false branch.
class ConditionCompare {
 public:
  ConditionCompare() = delete;
  static bool Holds(std::int32_t op, double value, std::int32_t number);
};
