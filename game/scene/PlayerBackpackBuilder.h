#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/scene/ItemPopupsBuilder.h"
#include "game/windows/PlayerBackpack.h"

class UIManager;
namespace UI {
class LoadDataWindow;
}

// Builds the inventory window "PlayerBackpack" over its layer "PlayerBackpackOverLayer" (four tabs,
// the card grid under its scroll view, the help tip, the close button; starting hidden) and
// registers the item card template "BackpackCard".
class PlayerBackpackBuilder {
 public:
  static void RegisterTemplates();
  // A tab button of a window's tab row at x (its two looks under it), not yet bound.
  static UI::FilterButton& Tab(engine::GameObject& panel, const std::string& name, const std::string& caption, float x);
  // The scroll view "itemScrollRect" over the grid "itemContent" of item cards, four to a row;
  // returns the grid.
  static engine::GameObject& CardGrid(engine::GameObject& panel, engine::Rect rect);
  static UI::PlayerBackpack& Build(engine::GameObject& canvas, UIManager& ui);
  // The popups and the busy overlay, made later (they lie above every window).
  static void Wire(UI::PlayerBackpack& window, const ItemPopupsBuilder::Popups& popups, UI::LoadDataWindow& busy);
};
