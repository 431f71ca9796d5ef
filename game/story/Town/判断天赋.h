#pragma once

#include <string>

#include "game/story/TownAction.h"

namespace Fsm::Town {

// Sends whether the talent is drawn and active in this run.
class 判断天赋 : public TownAction {
 public:
  int 成就id = 0;
  std::string 已有天赋执行;
  std::string 未有天赋执行;
  void OnEnter() override;
};

}  // namespace Fsm::Town
