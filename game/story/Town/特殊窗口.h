#pragma once

#include <cstdint>

#include "game/story/TownAction.h"

namespace Fsm::Town {

// Opens a town facility's window, then closes the dialogue and ends the story. No facility window
// exists yet: it says so in the log and opens nothing.
class 特殊窗口 : public TownAction {
 public:
  std::int32_t 场景 = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Town
