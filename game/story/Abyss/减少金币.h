#pragma once

#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// Takes its amount from the player's money (an empty purse at worst) and shows the whole amount
// taken as a red money line.
class 减少金币 : public AbyssAction {
 public:
  int 数值 = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
