#pragma once
#include "engine/core/GameObject.h"
#include "game/abyss/AbyssBackWindow.h"

namespace UI {
class Abyss;
}

// Builds the forced return's confirmation "AbyssBackWindow" over its layer
// "AbyssBackWindowOverLayer" (starting hidden): the warning, "确定" (closes it, then the screen's
// forced return) and "取消" (closes it).
class AbyssBackWindowBuilder {
 public:
  static UI::AbyssBackWindow& Build(engine::GameObject& canvas, UI::Abyss& abyss);
};
