#pragma once
#include "engine/core/GameObject.h"
#include "game/windows/Shop.h"

// Builds the equipment shop "Shop" over its layer "ShopOverLayer" (the buy and sell tabs on
// button1Image and button2Image, the offer and sell card lists, the gold label, the restock
// button refShop and the close button) and, above it, its confirmation dialog "ShopConfirm" over
// "ShopConfirmOverLayer" with its closeBtn; both start hidden. Registers the card templates.
class ShopBuilder {
 public:
  static UI::Shop& Build(engine::GameObject& canvas);
  // The dialog, made later so that it lies above the windows.
  static UI::ShopConfirm& BuildConfirm(engine::GameObject& canvas, UI::Shop& shop);
};
