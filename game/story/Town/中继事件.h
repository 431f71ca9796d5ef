#pragma once

#include <string>

#include "game/story/TownAction.h"

namespace Fsm::Town {

// Sends its event at once.
class 中继事件 : public TownAction {
 public:
  std::string 事件;
  void OnEnter() override;
};

}  // namespace Fsm::Town
