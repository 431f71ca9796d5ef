#pragma once
#include "engine/core/GameObject.h"

class GameManager;
class UIManager;
namespace UI {
class TalentInfoWindow;
}

// The screens of a run's start, in drawing order: the talent screen, the talent info window, the
// point window and the intro; bound to the controller and the window manager, and reached from the
// start menu's run buttons. Gives the talent info window.
class RunStartBuilder {
 public:
  static UI::TalentInfoWindow& Build(engine::GameObject& canvas, GameManager& gm, UIManager& ui, engine::GameObject& startMenu);
};
