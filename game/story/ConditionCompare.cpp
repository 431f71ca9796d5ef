/*
 * Decides a story test by comparing as doubles, so a value of 2.5 against the number 2 satisfies
 * 大于 and not 等于.
 */
#include "game/story/ConditionCompare.h"

#include "game/data/EnumGroup.h"

bool ConditionCompare::Holds(std::int32_t op, double value, std::int32_t number) {
  using EnumGroup::Condition;
  switch (static_cast<Condition>(op)) {
    case Condition::大于: return value > number;
    case Condition::小于: return value < number;
    case Condition::等于: return value == number;
    case Condition::大于等于: return value >= number;
    case Condition::小于等于: return value <= number;
  }
  return false;
}
