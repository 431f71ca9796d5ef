#pragma once
#include "engine/core/GameObject.h"
#include "game/abyss/Abyss.h"

class GameManager;
class UIManager;

// The expedition screen "Abyss" (inactive until an expedition opens it) with its battle engine:
// the background, the layer's caption, name and depth, the six attribute labels, money, energy
// and return power, the player side's and the enemies' card rows, the pause text, the message
// log, the row of "返回", "继续" (the parked continue), "继续深入" (the next level) and the speed
// switch, the three bottom buttons (hidden; "返回小镇" takes the plain way home, the other two are
// bound by the stories) and FsmList for the story hosts; then the two option windows, the result
// window and the forced return's confirmation over it ("返回" opens that one). The templates made
// at run time: "BattleCharacterCard", "TownCardC", "AbyssChatButton", "ItemIcon" (a loot icon),
// "AbyssFsmPf" and "BackpackCard".
class AbyssBuilder {
 public:
  static UI::Abyss& Build(engine::GameObject& canvas);
  // The screen in the game's scene: the controller's battle engine and the window manager's
  // expedition screen are set, and the screen's window manager; a "设置" button on the screen
  // opens the settings.
  static void Build(engine::GameObject& canvas, GameManager& gm, UIManager& ui);
  // Registers the templates with the running assets (again: a later registration replaces one).
  static void RegisterTemplates();
};
