#pragma once

#include "game/story/CompareAction.h"

namespace Fsm::Town {

// Compares the quantity of the first loot-item stack with the id (0 without one).
class 判断物品数量 : public CompareAction {
 public:
  int 物品id = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Town
