#pragma once
#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// A random equipment piece of a quality (its 装备id holds the quality, 1 to 6): a uniform pick
// among that quality's equipment but the last of the list (a list of one gives its one), into the
// expedition's equipment bag with a card. A quality without equipment gives nothing, with an error.
class 指定品质随机给予装备到深渊背包 : public AbyssAction {
 public:
  int 装备id = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
