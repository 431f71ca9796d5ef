#pragma once
#include <string>

#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// A continue point: parks on the screen a continue that sends its event, for the screen's
// continue buttons (no curse step).
class 继续探索 : public AbyssAction {
 public:
  std::string 继续的事件;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
