#pragma once
#include "engine/core/GameObject.h"
#include "game/abyss/AbyssEndWindow.h"

namespace UI {
class Abyss;
}

// Builds the expedition's result window "AbyssEndWindow" over its layer "AbyssEndWindowOverLayer"
// (starting hidden): the layer's picture, caption, name and depth, the return power, the way
// home's text, the loot cards in a scroll view with the no-loot message, the recover button and
// "返回小镇", bound to the screen's return to town. Registers the card template "BackpackCard".
class AbyssEndWindowBuilder {
 public:
  static UI::AbyssEndWindow& Build(engine::GameObject& canvas, UI::Abyss& abyss);
};
