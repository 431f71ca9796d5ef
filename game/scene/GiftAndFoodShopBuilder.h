#pragma once
#include "engine/core/GameObject.h"
#include "game/scene/ItemPopupsBuilder.h"
#include "game/windows/GiftAndFoodShop.h"

class UIManager;

// Builds the supply store "GiftAndFoodShop" over its layer "GiftAndFoodShopOverLayer": the gift and
// food tabs, one page of offers for each, the money label, the restock and close buttons; starting
// hidden.
class GiftAndFoodShopBuilder {
 public:
  static UI::GiftAndFoodShop& Build(engine::GameObject& canvas, UIManager& ui);
  // The purchase popups, made later (they lie above every window).
  static void Wire(UI::GiftAndFoodShop& window, const ItemPopupsBuilder::Popups& popups);
};
