/*
 * Builds the supplies shop: two tabs, each with its own page of offer cards, of which the gift
 * page is the one shown at first. Page makes the scrolling grids, and the tab buttons call
 * SwitchButton with their number. The item popups are connected separately through Wire, because
 * the scene creates them after this window.
 */
#include "game/scene/GiftAndFoodShopBuilder.h"

#include <string>

#include "engine/widgets/LayoutGroup.h"
#include "game/scene/PlayerBackpackBuilder.h"
#include "game/scene/ShopCardBuilder.h"
#include "game/scene/UiParts.h"
#include "game/ui/UIManager.h"

namespace {

// A tab's page: a grid of offer cards under its scroll view; returns the grid.
engine::GameObject& Page(engine::GameObject& panel, const std::string& page, const std::string& content) {
  // The root carries the page name and holds the scroll view, so switching the root on or off
  // shows or hides the whole page, while offers go into the returned grid.
  engine::GameObject& root = panel.AddChild(page);
  root.SetRect(0, 0, 1000, 1600);
  engine::GameObject& grid = UiParts::ScrollColumn(root, page + "Scroll", content, {20, 330, 960, 1080}, 20);
  auto& layout = *grid.GetComponent<engine::LayoutGroup>();
  layout.kind = engine::LayoutGroup::Kind::Grid;
  layout.cellSize = {ShopCardBuilder::Width, ShopCardBuilder::Height};
  layout.columns = 3;
  return grid;
}

}  // namespace

UI::GiftAndFoodShop& GiftAndFoodShopBuilder::Build(engine::GameObject& canvas, UIManager& ui) {
  ShopCardBuilder::RegisterTemplates();
  auto& window = UiParts::LayeredWindow<UI::GiftAndFoodShop>(canvas, "GiftAndFoodShop", {40, 160, 1000, 1600});
  engine::GameObject& panel = window.Owner();
  window._uiManager = &ui;
  UiParts::Label(panel, "title", "用品铺", {40, 30, 600, 80}, 52);
  window.filterButton1 = &PlayerBackpackBuilder::Tab(panel, "filterButton1", "礼物", 20);
  window.filterButton2 = &PlayerBackpackBuilder::Tab(panel, "filterButton2", "食物", 265);
  for (int id = 0; id < 2; ++id) {
    UI::FilterButton* tab = id == 0 ? window.filterButton1.Get() : window.filterButton2.Get();
    // The number is captured by value, so each tab keeps its own: 0 for gifts and 1 for food. A
    // captured reference would dangle once the loop ends.
    tab->Owner().GetComponent<engine::Button>()->AddListener([&window, id] { window.SwitchButton(id); });
  }
  UiParts::Label(panel, "goldCaption", "金币", {40, 240, 140, 70}, 38);
  window.gold = &UiParts::Label(panel, "gold", "0", {180, 240, 300, 70}, 38);
  window.contentShopGiftList = &Page(panel, "shopGiftList", "contentShopGiftList");
  window.contentShopFoodList = &Page(panel, "shopFoodList", "contentShopFoodList");
  // Page returns the inner grid, so the page roots are fetched by name afterwards; the names must
  // match those passed to Page above.
  window.shopGiftList = panel.FindChild("shopGiftList");
  window.shopFoodList = panel.FindChild("shopFoodList");
  window.shopFoodList->SetActive(false);
  UiParts::CaptionedButton(panel, "refShop", "补货", {660, 240, 300, 90}).AddListener([&window] {
    window.OpenRandomListAD();
  });
  UiParts::CaptionedButton(panel, "closeBtn", "关闭", {350, 1450, 300, 110}).AddListener([&window] {
    window.Close();
  });
  UiParts::StartHiddenWithLayer(window);
  return window;
}

// Must run before a popup is needed. The window keeps references to the shared popups and does not
// create any of its own.
void GiftAndFoodShopBuilder::Wire(UI::GiftAndFoodShop& window, const ItemPopupsBuilder::Popups& popups) {
  window.playerMoreConfirmCheck = &popups.moreConfirm;
  window.playerBackpackCheck = &popups.confirm;
}
