#pragma once

#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// Adds its amount to the player's money and shows the money line.
class 增加金币 : public AbyssAction {
 public:
  int 数值 = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
