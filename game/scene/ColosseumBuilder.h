#pragma once
#include "engine/core/GameObject.h"
#include "game/windows/ColosseumEndWindow.h"
#include "game/windows/ColosseumWindow.h"
#include "game/windows/SelectLevelWindow.h"

// Builds the colosseum: "ColosseumWindow" over "ColosseumWindowOverLayer" (the level caption, the
// two fighters' card places, the main button with its caption and energy note, the close, level
// choice and speed buttons), then above it its result window "ColosseumEndWindow" (levels, gold,
// return power, the reward cards, the close button) and the level choice "SelectLevelWindow" (one
// button per starting level 1, 10, 50, 100, 200 and 450, bound once here); all start hidden.
// Registers the battle card and item card templates they make.
class ColosseumBuilder {
 public:
  struct Windows {
    UI::Colosseum::ColosseumWindow& colosseum;
    UI::Colosseum::ColosseumEndWindow& end;
    UI::Colosseum::SelectLevelWindow& selectLevel;
  };
  static Windows Build(engine::GameObject& canvas);
};
