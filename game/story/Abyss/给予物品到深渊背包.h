#pragma once
#include <vector>

#include "game/story/Abyss/指定物品.h"
#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// Puts its loot items into the expedition's item bag, with a loot card.
class 给予物品到深渊背包 : public AbyssAction {
 public:
  std::vector<指定物品> 物品组;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
