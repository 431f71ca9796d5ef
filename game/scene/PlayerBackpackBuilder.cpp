/*
 * Builds the inventory window and the card template its grid uses, and offers the tab and grid
 * helpers that the smithy window shares. Build creates the window's parts, binds tabs, tip and
 * close button to its methods, and hides it with its layer. The confirmation popups and the busy
 * overlay are missing until Wire sets them, so Wire must run before the window uses them.
 */
#include "game/scene/PlayerBackpackBuilder.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/LayoutGroup.h"
#include "game/scene/ItemIconBuilder.h"
#include "game/scene/UiParts.h"
#include "game/ui/LoadDataWindow.h"
#include "game/ui/UIManager.h"
#include "game/windows/BackpackCard.h"

namespace {

constexpr float kCardW = 220;
constexpr float kCardH = 270;
constexpr float kIcon = 160;
constexpr engine::Color kLost{0.85f, 0.2f, 0.2f, 1};
constexpr engine::Color kSelected{1, 0.85f, 0.3f, 1};

// Makes one card with empty texts: the icon on top, from 10 to 170, and the name below it, from
// 180 to 260 of the 270 height. Code that fills the card works through the references in the
// BackpackCard component.
engine::GameObject& BackpackCard(engine::GameObject& parent) {
  engine::GameObject& root = parent.AddChild("BackpackCard");
  root.SetRect(0, 0, kCardW, kCardH);
  root.AddComponent<engine::Image>().color = UiParts::kPanel;
  root.AddComponent<engine::CanvasGroup>();
  auto& card = root.AddComponent<UI::BackpackCard>();
  card.iButton = &root.AddComponent<engine::Button>();
  card.ItemNameText = &UiParts::Label(root, "ItemNameText", "", {0, kIcon + 20, kCardW, 80}, 30);
  // The icon is centred: (220 - 160) / 2 leaves 30 on either side.
  card.icon = &ItemIconBuilder::Build(root, "icon", {(kCardW - kIcon) / 2, 10}, kIcon);
  // The icon lies over the card: its press is the card's.
  engine::Ref<engine::Button> press(card.iButton.Get());
  // Forwarding the click means that a listener on the card's button runs wherever the card is
  // pressed. The Ref is tested first, so a button that is gone is skipped.
  card.icon->button->AddListener([press] {
    if (press) press->Click();
  });
  engine::Image& lost = UiParts::Picture(root, "lostItem", "", {kCardW - 50, 10, 40, 40}, kLost);
  // The red mark in the top right corner starts off; the card shows it through lostItem.
  lost.Owner().SetActive(false);
  card.lostItem = &lost.Owner();
  return root;
}

}  // namespace

// Adds two strips in the same place along the bottom edge of the button, one for each state. The
// tab starts in the inactive look, and the caller has to select one and add the press listener.
UI::FilterButton& PlayerBackpackBuilder::Tab(engine::GameObject& panel, const std::string& name,
                                            const std::string& caption, float x) {
  engine::Button& button = UiParts::CaptionedButton(panel, name, caption, {x, 120, 220, 100});
  auto& tab = button.Owner().AddComponent<UI::FilterButton>();
  tab.buttonImage = button.Owner().GetComponent<engine::Image>();
  engine::Image& active = UiParts::Picture(button.Owner(), "active", "", {0, 90, 220, 10}, kSelected);
  engine::Image& inactivated = UiParts::Picture(button.Owner(), "inactivated", "", {0, 90, 220, 10}, UiParts::kPanel);
  active.Owner().SetActive(false);
  tab.active = &active.Owner();
  tab.inactivated = &inactivated.Owner();
  return tab;
}

// Turns the column made by ScrollColumn into a grid. Four cards of 220 take 880, so a rect of 960
// leaves 80 for gaps; a much narrower rect would not hold four to a row.
engine::GameObject& PlayerBackpackBuilder::CardGrid(engine::GameObject& panel, engine::Rect rect) {
  engine::GameObject& content = UiParts::ScrollColumn(panel, "itemScrollRect", "itemContent", rect, 20);
  auto& grid = *content.GetComponent<engine::LayoutGroup>();
  grid.kind = engine::LayoutGroup::Kind::Grid;
  grid.cellSize = {kCardW, kCardH};
  grid.columns = 4;
  return content;
}

void PlayerBackpackBuilder::RegisterTemplates() {
  // Skipped when there is no current asset store; cards cannot be made from this template then.
  if (engine::Assets::HasCurrent()) engine::Assets::Current().RegisterTemplate("BackpackCard", BackpackCard);
}

UI::PlayerBackpack& PlayerBackpackBuilder::Build(engine::GameObject& canvas, UIManager& ui) {
  RegisterTemplates();
  auto& window = UiParts::LayeredWindow<UI::PlayerBackpack>(canvas, "PlayerBackpack", {40, 160, 1000, 1600});
  engine::GameObject& panel = window.Owner();
  window.uiManager = &ui;
  UiParts::Label(panel, "title", "背包", {40, 30, 600, 80}, 52);
  // Tabs are 245 apart, 220 wide with a gap of 25, so the fourth ends at 975 inside the 1000 wide
  // panel.
  window.filterButton1 = &Tab(panel, "filterButton1", "装备", 20);
  window.filterButton2 = &Tab(panel, "filterButton2", "材料", 265);
  window.filterButton3 = &Tab(panel, "filterButton3", "礼物", 510);
  window.filterButton4 = &Tab(panel, "filterButton4", "食物", 755);
  // Binds each tab to its index from 0, so filterButton1 calls SwitchButton(0) and filterButton4
  // calls SwitchButton(3). The id is captured by value to keep it per button.
  for (int id = 0; id < 4; ++id) {
    UI::FilterButton* tab = id == 0 ? window.filterButton1.Get()
                            : id == 1 ? window.filterButton2.Get()
                            : id == 2 ? window.filterButton3.Get()
                                      : window.filterButton4.Get();
    tab->Owner().GetComponent<engine::Button>()->AddListener([&window, id] { window.SwitchButton(id); });
  }
  engine::GameObject& content = CardGrid(panel, {20, 250, 960, 1160});
  window.itemContent = &content;
  // The scroll view is found as the parent of the grid, so this depends on ScrollColumn placing
  // its content directly under it.
  window.itemScrollRect = content.Parent()->GetComponent<engine::ScrollView>();
  UiParts::CaptionedButton(panel, "tipBtn", "?", {860, 30, 100, 80}).AddListener([&window] { window.OpenTip(); });
  UiParts::CaptionedButton(panel, "closeBtn", "关闭", {350, 1450, 300, 110}).AddListener([&window] {
    window.Close();
  });
  // The shade covers the whole panel and is added after the tabs, grid and buttons, so while it
  // shows it takes their presses, and a press on it closes the tip.
  engine::Image& shade = UiParts::Picture(panel, "tipBackground", "", {0, 0, 1000, 1600}, UiParts::kDim);
  shade.raycastTarget = true;
  shade.Owner().AddComponent<engine::Button>().AddListener([&window] { window.CloseTip(); });
  window.tipBackground = &shade.Owner();
  // The tip text is added after the shade, or it would be dimmed by it.
  window.tip = &UiParts::Label(panel, "tip", "点击物品查看详情; 装备在队伍中穿戴与卸下.", {100, 600, 800, 300}, 38)
                    .Owner();
  // Shade and text are siblings, so each has to be hidden and shown on its own.
  shade.Owner().SetActive(false);
  window.tip->SetActive(false);
  UiParts::StartHiddenWithLayer(window);
  return window;
}

void PlayerBackpackBuilder::Wire(UI::PlayerBackpack& window, const ItemPopupsBuilder::Popups& popups,
                                 UI::LoadDataWindow& busy) {
  window.playerBackpackCheck = &popups.confirm;
  window.playerBackpackEquipCheck = &popups.equipConfirm;
  window.playerMoreConfirmCheck = &popups.moreConfirm;
  window.loadDataWindow = &busy;
  // The equipment popup needs the busy overlay as well. RefiningBuilder::Wire also hands out an
  // equipConfirm popup but leaves this field alone.
  popups.equipConfirm.loadDataWindow = &busy;
}
