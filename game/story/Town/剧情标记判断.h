#pragma once

#include <string>

#include "game/story/CompareAction.h"

namespace Fsm::Town {

// Compares a story mark's value.
class 剧情标记判断 : public CompareAction {
 public:
  std::string 标记名;
  void OnEnter() override;
};

}  // namespace Fsm::Town
