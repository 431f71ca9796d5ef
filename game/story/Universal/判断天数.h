#pragma once

#include "game/story/CompareAction.h"

namespace Fsm::Universal {

// Compares the run's day.
class 判断天数 : public CompareAction {
 public:
  void OnEnter() override;
};

}  // namespace Fsm::Universal
