#pragma once
#include "engine/core/GameObject.h"
#include "game/battle/BattleManager.h"
#include "game/battle/UnitInfoWindow.h"

// Builds the unit panel on the canvas with its dimming layer "UnitInfoWindowOverLayer": the
// portrait "unitIcon", "unitName", the value texts (hpText to siText, each beside its caption),
// the buff rows under "buffScrollRect/buffList", the food under "foodScrollRect/foodList", the
// unused "equipList" and the close button "closeBtn". Registers the "BuffCard" row template. Window
// and layer start hidden; the panel is set as the battle's unit panel.
class UnitInfoWindowBuilder {
 public:
  static void RegisterTemplates();
  static UI::UnitInfoWindow& Build(engine::GameObject& canvas, Battle::BattleManager& battle);
};
