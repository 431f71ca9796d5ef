#pragma once
#include <string>

#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// Takes 1 from an abyss story mark (an absent one becomes -1). Finishes.
class 剧情标记自减 : public AbyssAction {
 public:
  std::string 标记名;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
