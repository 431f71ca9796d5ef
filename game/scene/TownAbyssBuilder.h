#pragma once
#include "engine/core/GameObject.h"
#include "game/abyss/TownAbyss.h"

class UIManager;

// The town's layer picker "TownAbyss" over its dimming layer: the title, the deepest depth
// "depthText" with its gauge "depthScrollbar", the cards' column "abyssLevelContent" in a scroll
// view and "关闭" (child "closeBtn"). Registers the card template "LevelCard": picture, caption,
// name, depth, the start button "next" and the lock overlay "lockTransform" (hidden), which
// takes the presses meant for a locked card's button. Both start hidden.
class TownAbyssBuilder {
 public:
  static UI::TownAbyss& Build(engine::GameObject& canvas, UIManager& ui);
  static void RegisterTemplates();
};
