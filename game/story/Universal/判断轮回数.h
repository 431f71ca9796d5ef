#pragma once

#include "game/story/CompareAction.h"

namespace Fsm::Universal {

// Compares the run count (0 in the first run).
class 判断轮回数 : public CompareAction {
 public:
  void OnEnter() override;
};

}  // namespace Fsm::Universal
