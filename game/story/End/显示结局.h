#pragma once

#include <string>

#include "game/story/TownAction.h"

namespace Fsm::End {

// Fills the ending window with the state's text and its background picture.
class 显示结局 : public TownAction {
 public:
  std::string 底图icon;
  void OnEnter() override;
};

}  // namespace Fsm::End
