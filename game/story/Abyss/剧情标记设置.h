#pragma once
#include <string>

#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// Sets an abyss story mark. Finishes.
class 剧情标记设置 : public AbyssAction {
 public:
  std::string 标记名;
  int 标记数 = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
