#pragma once

#include "game/story/TownAction.h"

namespace Fsm::Town {

// Closes the dialogue window. Finishes.
class 关闭对话窗口 : public TownAction {
 public:
  void OnEnter() override;
};

}  // namespace Fsm::Town
