#pragma once
#include <cstdint>
#include <string>

#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// Sends whether some entry of the line-up is the character 人物.
class 判断某人是否在队伍中 : public AbyssAction {
 public:
  std::int32_t 人物 = 0;
  std::string 条件成立;
  std::string 条件不成立;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
