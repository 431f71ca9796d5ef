#pragma once

#include <cstdint>

#include "game/story/TownAction.h"

namespace Fsm::Town {

// Shows the speaker: the narrator hides both name plates, the protagonist (row 100) stands on the
// right, anyone else on the left (the first role row with the member's name). A speaker without a
// row shows the member's name without a portrait.
class 设置对话者 : public TownAction {
 public:
  std::int32_t 对话者 = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Town
