#pragma once

#include <string>

#include "game/story/BranchAction.h"

namespace Fsm::Town {

// Sends whether the story mark exists.
class 剧情标记是否存在 : public BranchAction {
 public:
  std::string 标记名;
  void OnEnter() override;
};

}  // namespace Fsm::Town
