#pragma once
#include <string>

#include "game/story/CompareAction.h"

namespace Fsm::Abyss {

// Compares an abyss story mark's value (0 for a mark never set).
class 剧情标记判断 : public CompareAction {
 public:
  std::string 标记名;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
