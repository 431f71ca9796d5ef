#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class GameManager;

namespace UI {

// The window that asks whether to give up the run; a standard window over a dimming layer. Its
// confirm closes it and gives the run up; its buttons are bound where the scene is built.
class RestartWindow : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<GameManager> gameManager;

  void Open();
  void Close();
  void Confirm();
};

}  // namespace UI
