#pragma once

#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// Adds its amount to the expedition's return power and shows the return-power line.
class 增加回归之力 : public AbyssAction {
 public:
  int 数值 = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
