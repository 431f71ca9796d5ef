#pragma once
#include <vector>

#include "game/story/Abyss/随机物品.h"
#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// Random loot items by quality: for each request, as many draws as it asks, each a uniform pick
// among the loot items of its quality; an id drawn again counts one more in its entry. What was
// drawn goes into the expedition's item bag with one loot card. A quality without loot items is
// skipped with an error.
class 指定品质随机给予物品到深渊背包 : public AbyssAction {
 public:
  std::vector<随机物品> 随机物品组;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
