#pragma once
#include "engine/core/GameObject.h"
#include "game/ui/TalentInfoWindow.h"

// The talent info window: one large talent card, a longer description and a close button. Starts
// hidden.
class TalentInfoWindowBuilder {
 public:
  static UI::TalentInfoWindow& Build(engine::GameObject& canvas);
};
