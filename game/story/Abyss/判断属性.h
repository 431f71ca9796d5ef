#pragma once

#include "game/story/Town/判断属性.h"

namespace Fsm::Abyss {

// Compares a base attribute of the protagonist's unit, truncated to an integer, or the player's
// money for 金币; 体力 is the unit's base value like any other, not the energy. Another character,
// or an attribute the unit does not have, is warned of and false, as in the town.
class 判断属性 : public Fsm::Town::判断属性 {
 public:
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
