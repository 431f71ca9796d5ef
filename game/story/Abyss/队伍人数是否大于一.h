#pragma once
#include <string>

#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// Sends whether the line-up (the protagonist and the partners of the team) has two or more entries.
class 队伍人数是否大于一 : public AbyssAction {
 public:
  std::string 条件成立;
  std::string 条件不成立;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
