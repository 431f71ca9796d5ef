#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace UI {

// The window that asks whether to give up the run; a standard window over a dimming layer. Its
// buttons are bound where the scene is built.
class RestartWindow : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> overLayer;

  void Open();
  void Close();
};

}  // namespace UI
