#pragma once
#include "engine/core/Behaviour.h"

namespace UI {

// The full-screen cover shown while the anti-addiction check runs: it stops every press to what
// lies below. It has no text; the kit shows its own panels.
class AntiAddictionOverLayer : public engine::Behaviour {
 public:
  // Activates the cover when inactive, lets it block presses and fades it in.
  void Open();
  // Only when active: stops it blocking presses and fades it out (it stays active).
  void Close();
};

}  // namespace UI
