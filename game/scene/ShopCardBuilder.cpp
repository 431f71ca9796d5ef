/*
 * Supplies the function that makes one shop offer card and registers it under the name "ShopCard".
 * The card's size comes from the header constants that the shop grid also uses for its cells, so
 * changing them resizes both together.
 */
#include "game/scene/ShopCardBuilder.h"

#include "engine/assets/Assets.h"
#include "engine/widgets/CanvasGroup.h"
#include "game/scene/UiParts.h"
#include "game/windows/ShopCard.h"

namespace {

constexpr float kCardW = ShopCardBuilder::Width;
constexpr float kCardH = ShopCardBuilder::Height;
constexpr float kIcon = 160;

engine::GameObject& ShopCard(engine::GameObject& parent) {
  engine::GameObject& root = parent.AddChild("ShopCard");
  root.SetRect(0, 0, kCardW, kCardH);
  root.AddComponent<engine::Image>().color = UiParts::kPanel;
  root.AddComponent<engine::CanvasGroup>();
  auto& card = root.AddComponent<UI::ShopCard>();
  // The whole card is a button of its own, besides the smaller buy button added at the bottom.
  card.myselfButton = &root.AddComponent<engine::Button>();
  // Centres the icon: (280 - 160) / 2 = 60 units stay free on either side.
  const float iconX = (kCardW - kIcon) / 2;
  card.ItemBackgroundImage = &UiParts::Picture(root, "ItemBackgroundImage", "", {iconX, 10, kIcon, kIcon}, UiParts::kPanel);
  card.ItemImage = &UiParts::Picture(root, "ItemImage", "", {iconX + 10, 20, kIcon - 20, kIcon - 20}, UiParts::kPanel);
  card.ItemQuantityText = &UiParts::Label(root, "ItemQuantityText", "0", {iconX, kIcon - 40, kIcon, 40}, 26);
  card.ItemNameText = &UiParts::Label(root, "ItemNameText", "", {0, kIcon + 20, kCardW, 60}, 30);
  card.ItemPriceText = &UiParts::Label(root, "ItemPriceText", "0", {0, kIcon + 90, kCardW, 50}, 30);
  card.button = &UiParts::CaptionedButton(root, "button", "购买", {40, kCardH - 110, kCardW - 80, 90});
  return root;
}

}  // namespace

// Without a current asset store this does nothing, so the store has to exist before the call.
void ShopCardBuilder::RegisterTemplates() {
  if (engine::Assets::HasCurrent()) engine::Assets::Current().RegisterTemplate("ShopCard", ShopCard);
}
