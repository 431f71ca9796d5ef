#pragma once

#include <string>

#include "game/story/TownAction.h"

namespace Fsm::Town {

// Takes 1 from a story mark (an absent one becomes -1). Finishes.
class 剧情标记自减 : public TownAction {
 public:
  std::string 标记名;
  void OnEnter() override;
};

}  // namespace Fsm::Town
