#pragma once

#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// Takes its amount from the expedition's return power, stopping at 0, and shows the whole amount
// taken as a red return-power line.
class 减少回归之力 : public AbyssAction {
 public:
  int 数值 = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
