#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "game/abyss/AbyssSpecialWindow.h"

// An expedition option window over its dimming layer "<name>OverLayer": the text "infoText" over
// the column of option buttons "buttonGroup" (made from "AbyssSpecialButton", which this
// registers). Both start hidden.
class AbyssSpecialWindowBuilder {
 public:
  static UI::AbyssSpecialWindow& Build(engine::GameObject& canvas, const std::string& name);
  static void RegisterTemplates();
};
