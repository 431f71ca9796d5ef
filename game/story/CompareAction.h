#pragma once
#include <cstdint>

#include "game/story/BranchAction.h"
#include "game/story/ConditionCompare.h"

// A story test comparing a value of the game with its number by its operator.
class CompareAction : public BranchAction {
 public:
  std::int32_t 运算符 = 0;
  std::int32_t 数值 = 0;

  // The operator, the number and both events.
  template <class T>
  static void Fields(engine::fsm::FieldsOf<T>& f) {
    f.Member("运算符", static_cast<std::int32_t T::*>(&T::运算符), "EnumGroup.Condition")
        .Int("数值", static_cast<std::int32_t T::*>(&T::数值));
    Events(f);
  }

 protected:
  void Compare(double value) { Branch(ConditionCompare::Holds(运算符, value, 数值)); }
};
