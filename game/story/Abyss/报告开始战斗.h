#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// A story fight: hides the newest card's options and hands its enemies to the battle engine. A win
// pays the fight's loot on the screen, then sends 战斗胜利; a loss sends 战斗失败, then runs a
// curse step. Both only while the fight's state is still the story's current one. It sends nothing
// at once and never finishes: the story waits for the fight.
class 报告开始战斗 : public AbyssAction {
 public:
  std::vector<std::int32_t> 怪物;
  std::string 战斗胜利;
  std::string 战斗失败;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
