#pragma once

#include <string>

#include "game/story/TownAction.h"

namespace Fsm::Town {

// Sends whether the player holds the achievement, then finishes (that finish is no longer current).
class 判断成就 : public TownAction {
 public:
  int 成就id = 0;
  std::string 已获取成就执行;
  std::string 未获取成就执行;
  void OnEnter() override;

 protected:
  // Sends 已获取成就执行 when the player holds the achievement, else 未获取成就执行.
  void SendHeld();
};

}  // namespace Fsm::Town
