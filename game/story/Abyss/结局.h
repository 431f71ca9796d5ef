#pragma once

#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// Ends the run with an ending: the expedition screen closes and the ending's window opens (the
// screen refuses it once a way home was taken).
class 结局 : public AbyssAction {
 public:
  int 结局id = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
