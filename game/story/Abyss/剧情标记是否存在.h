#pragma once
#include <string>

#include "game/story/BranchAction.h"

namespace Fsm::Abyss {

// Sends whether the abyss story mark exists, then finishes (that finish is no longer current).
class 剧情标记是否存在 : public BranchAction {
 public:
  std::string 标记名;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
