#pragma once
#include "engine/core/Behaviour.h"

namespace UI {

// The office (办事处): buys the loot the player brought home from the abyss, stack by stack or by
// quality. Quality-6 stacks are never bought.
class Office : public engine::Behaviour {
 public:
  // Removes every stack card.
  void Init();
  void Open();
  void Close();
};

}  // namespace UI
