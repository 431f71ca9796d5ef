#pragma once

#include <string>

#include "game/story/TownAction.h"

namespace Fsm::Town {

// Sets a story mark. Finishes.
class 剧情标记设置 : public TownAction {
 public:
  std::string 标记名;
  int 标记数 = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Town
