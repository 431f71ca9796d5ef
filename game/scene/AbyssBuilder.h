#pragma once
#include "engine/core/GameObject.h"
#include "game/abyss/Abyss.h"

class GameManager;
class UIManager;

// The expedition screen "Abyss" (inactive until an expedition opens it) with its battle engine:
// the six attribute labels, the player side's and the enemies' card rows, the pause text and the
// message log; and the two templates made at run time, "BattleCharacterCard" and "TownCardC".
class AbyssBuilder {
 public:
  static UI::Abyss& Build(engine::GameObject& canvas);
  // The screen in the game's scene: the controller's battle engine and the window manager's
  // expedition screen are set.
  static void Build(engine::GameObject& canvas, GameManager& gm, UIManager& ui);
  // Registers both templates with the running assets (again: a later registration replaces one).
  static void RegisterTemplates();
};
