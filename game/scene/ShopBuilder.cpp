/*
 * Builds the shop window and, in a separate call, the dialog that confirms a deal. The shop has
 * two pages on the same spot, one for buying and one for selling, and its tabs go through
 * SwitchButton to change between them. Each page holds a scrolling card grid that starts empty.
 * BuildConfirm needs the finished shop, because it stores the dialog in it.
 */
#include "game/scene/ShopBuilder.h"

#include <string>

#include "engine/widgets/LayoutGroup.h"
#include "game/scene/PlayerBackpackBuilder.h"
#include "game/scene/ShopCardBuilder.h"
#include "game/scene/UiParts.h"

namespace {

// A tab button `name` with its two captions, `<h>` (chosen look) and `<d>` (the other look).
engine::Image& Tab(engine::GameObject& panel, const std::string& name, const std::string& caption, float x,
                   engine::Ref<engine::GameObject>& chosen, engine::Ref<engine::GameObject>& other,
                   const std::string& chosenName, const std::string& otherName) {
  // The button's own caption stays empty, as the two labels added below carry the text in a larger
  // and a smaller size.
  engine::Button& button = UiParts::CaptionedButton(panel, name, "", {x, 120, 300, 100});
  chosen = &UiParts::Label(button.Owner(), chosenName, caption, {0, 0, 300, 100}, 40).Owner();
  other = &UiParts::Label(button.Owner(), otherName, caption, {0, 0, 300, 100}, 34).Owner();
  // The tab's pictures are drawn as they are; the button's colour stands in while they are missing.
  engine::Image& look = *button.Owner().GetComponent<engine::Image>();
  look.missingColor = look.color;
  look.color = {1, 1, 1, 1};
  return look;
}

// Makes a scrolling column and turns its layout group into a grid of three shop cards a row. Three
// cards of 280 take 840 of the 960 units of width, which leaves 120 for gaps.
engine::GameObject& Grid(engine::GameObject& page, const std::string& scroll, const std::string& list) {
  engine::GameObject& content = UiParts::ScrollColumn(page, scroll, list, {20, 0, 960, 1060}, 20);
  auto& grid = *content.GetComponent<engine::LayoutGroup>();
  grid.kind = engine::LayoutGroup::Kind::Grid;
  grid.cellSize = {ShopCardBuilder::Width, ShopCardBuilder::Height};
  grid.columns = 3;
  return content;
}

}  // namespace

UI::Shop& ShopBuilder::Build(engine::GameObject& canvas) {
  // The card templates are registered before the window is made, so they are in place by the time
  // a list asks for cards.
  PlayerBackpackBuilder::RegisterTemplates();
  ShopCardBuilder::RegisterTemplates();
  auto& shop = UiParts::LayeredWindow<UI::Shop>(canvas, "Shop", {40, 160, 1000, 1600});
  engine::GameObject& panel = shop.Owner();
  UiParts::Label(panel, "title", "商铺", {40, 30, 500, 80}, 52);
  UiParts::Label(panel, "goldCaption", "金币", {560, 30, 140, 80}, 38);
  shop.Gold = &UiParts::Label(panel, "Gold", "0", {700, 30, 260, 80}, 40);
  // The chosen tab wears tabNor and the other one tabDis, as the starting state further down
  // shows.
  shop.buttonNorImage = UiParts::Look("UI/Shop/tabNor");
  shop.buttonDisImage = UiParts::Look("UI/Shop/tabDis");
  shop.button1Image = &Tab(panel, "button1Image", "购买", 60, shop.button1HText, shop.button1DText, "button1HText",
                           "button1DText");
  shop.button2Image = &Tab(panel, "button2Image", "出售", 400, shop.button2HText, shop.button2DText, "button2HText",
                           "button2DText");
  // The argument is the tab's index: 0 is the buy page, 1 the sell page.
  shop.button1Image->Owner().GetComponent<engine::Button>()->AddListener([&shop] { shop.SwitchButton(0); });
  shop.button2Image->Owner().GetComponent<engine::Button>()->AddListener([&shop] { shop.SwitchButton(1); });
  // Both pages have the same rectangle, so one of them has to be inactive whenever the other is
  // shown.
  shop.buyDisplay = &panel.AddChild("buyDisplay");
  shop.buyDisplay->SetRect(0, 250, 1000, 1060);
  shop.sellDisplay = &panel.AddChild("sellDisplay");
  shop.sellDisplay->SetRect(0, 250, 1000, 1060);
  shop.contentShopItemList = &Grid(*shop.buyDisplay, "shopScrollRect", "contentShopItemList");
  shop.contentSellItemList = &Grid(*shop.sellDisplay, "sellScrollRect", "contentSellItemList");
  shop.refShop = &UiParts::CaptionedButton(panel, "refShop", "刷新商品", {740, 120, 240, 100});
  shop.refShop->AddListener([&shop] { shop.OpenRandomListAD(); });
  UiParts::CaptionedButton(panel, "closeBtn", "关闭", {350, 1450, 300, 110}).AddListener([&shop] { shop.Close(); });
  // The buy tab is the chosen one at first.
  shop.button1Image->SetSprite(shop.buttonNorImage);
  shop.button2Image->SetSprite(shop.buttonDisImage);
  // Each tab keeps one of its two captions visible, H when chosen and D when not, so a change of
  // tab has to flip both pairs along with the pages.
  shop.button1DText->SetActive(false);
  shop.button2HText->SetActive(false);
  shop.sellDisplay->SetActive(false);
  UiParts::StartHiddenWithLayer(shop);
  return shop;
}

// Builds the dialog with empty texts and pictures, to be filled when an item is shown, and
// registers it with the shop at the end. Until this has run, the shop has no dialog from this
// builder.
UI::ShopConfirm& ShopBuilder::BuildConfirm(engine::GameObject& canvas, UI::Shop& shop) {
  auto& confirm = UiParts::LayeredWindow<UI::ShopConfirm>(canvas, "ShopConfirm", {140, 460, 800, 1000});
  engine::GameObject& panel = confirm.Owner();
  confirm.ItemBackgroundImage = &UiParts::Picture(panel, "ItemBackgroundImage", "", {40, 40, 180, 180}, UiParts::kPanel);
  confirm.ItemImage = &UiParts::Picture(panel, "ItemImage", "", {62, 62, 136, 136}, {1, 1, 1, 1});
  // The quantity sits in the lower right corner of the frame: the frame spans 40 to 220 both ways,
  // and the label ends at 120 + 100 = 220 across and 170 + 50 = 220 down.
  confirm.ItemQuantityText = &UiParts::Label(panel, "ItemQuantityText", "", {120, 170, 100, 50}, 32);
  confirm.ItemNameText = &UiParts::Label(panel, "ItemNameText", "", {250, 40, 510, 70}, 44);
  confirm.ItemQualityText = &UiParts::Label(panel, "ItemQualityText", "", {250, 120, 510, 60}, 34);
  confirm.descText = &UiParts::Label(panel, "descText", "", {40, 250, 720, 480}, 32);
  confirm.ItemPriceText = &UiParts::Label(panel, "ItemPriceText", "", {40, 750, 720, 60}, 40);
  confirm.button = &UiParts::CaptionedButton(panel, "button", "确定", {440, 850, 300, 110});
  confirm.button->AddListener([&confirm] { confirm.Buy(); });
  UiParts::CaptionedButton(panel, "closeBtn", "关闭", {60, 850, 300, 110}).AddListener([&confirm] { confirm.Close(); });
  UiParts::StartHiddenWithLayer(confirm);
  shop.contentshopConfirm = &confirm;
  return confirm;
}
