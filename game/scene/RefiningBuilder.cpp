/*
 * Builds the smithy window, with slots for equipment and material, star rows for before and after,
 * a progress bar, costs and an item grid, plus the picker that sets how much material goes in.
 * Card templates are registered first, since the picker creates a card at once. Tabs and grid come
 * from PlayerBackpackBuilder, so a change there alters this window too. Window and picker refer to
 * each other, and Wire adds the popups and the busy overlay afterwards.
 */
#include "game/scene/RefiningBuilder.h"

#include <string>

#include "engine/assets/Assets.h"
#include "game/scene/ItemIconBuilder.h"
#include "game/scene/PlayerBackpackBuilder.h"
#include "game/scene/TeamBuilder.h"
#include "game/scene/UiParts.h"
#include "game/ui/LoadDataWindow.h"
#include "game/ui/UIManager.h"

namespace {

using UI::Refining::ItemSelectWindow;
using UI::Refining::ItemSlot;
using UI::Refining::RefiningWindow;

constexpr engine::Color kStar{1, 0.8f, 0.2f, 1};
constexpr engine::Color kProgress{0.3f, 0.75f, 0.35f, 1};

// Makes a dim 200 by 200 square with a 160 icon centred in it, 20 from each edge. The square stays
// visible when the slot is empty.
ItemSlot& Slot(engine::GameObject& panel, const std::string& name, float x) {
  engine::GameObject& root = panel.AddChild(name);
  root.SetRect(x, 240, 200, 200);
  auto& back = root.AddComponent<engine::Image>();
  back.color = UiParts::kDim;
  // The background takes no presses; the button is the one on the icon.
  back.raycastTarget = false;
  auto& slot = root.AddComponent<ItemSlot>();
  slot.icon = &ItemIconBuilder::Build(root, "icon", {20, 20}, 160);
  // An empty slot shows no icon, so filling the slot has to activate this object.
  slot.icon->Owner().SetActive(false);
  return slot;
}

// A row of six star images under an object `name`, all hidden.
std::vector<engine::Ref<engine::Image>> Stars(engine::GameObject& panel, const std::string& name, float y) {
  engine::GameObject& row = panel.AddChild(name);
  row.SetRect(560, y, 400, 60);
  std::vector<engine::Ref<engine::Image>> stars;
  for (int i = 0; i < ItemIconBuilder::kStars; ++i) {
    // Stars are 55 wide at steps of 65: the sixth starts at 325 and ends at 380, inside the 400
    // wide row. Their order in the vector is left to right, so showing the first n gives n stars.
    engine::Image& star = UiParts::Picture(row, "star" + std::to_string(i), "", {static_cast<float>(i) * 65, 0, 55, 55}, kStar);
    star.Owner().SetActive(false);
    stars.emplace_back(&star);
  }
  return stars;
}

// Builds the amount picker with a reference back to the smithy that opened it. Its buttons for
// less, more, maximum, cancel and confirm each call one method of the picker.
ItemSelectWindow& Picker(engine::GameObject& canvas, RefiningWindow& smithy) {
  auto& picker = UiParts::LayeredWindow<ItemSelectWindow>(canvas, "ItemSelectWindow", {140, 560, 800, 800});
  engine::GameObject& panel = picker.Owner();
  picker.refiningWindow = &smithy;
  UiParts::Label(panel, "title", "放入材料", {40, 20, 720, 70}, 44);
  // Without a current asset store no card is made, and picker.icon stays unset while the rest of
  // the picker is still built.
  if (engine::Assets::HasCurrent()) {
    // The "OfficeCard" template has to be registered by now, which is why Build registers
    // templates before it calls Picker.
    engine::GameObject& card = engine::Assets::Current().Instantiate("OfficeCard", panel);
    card.SetName("icon");
    // Overrides the card's own placement: 300 + 200 + 300 centres it in the 800 wide panel.
    card.SetRect(300, 100, 200, 260);
    picker.icon = card.GetComponent<UI::OfficeCard>();
  }
  picker.refiningValue = &UiParts::Gauge(panel, "refiningValue", {60, 390, 680, 40}, UiParts::kPanel, kProgress);
  picker.refiningText = &UiParts::Label(panel, "refiningText", "", {60, 440, 680, 60}, 36);
  UiParts::CaptionedButton(panel, "del", "-", {60, 530, 150, 100}).AddListener([&picker] { picker.Del(); });
  UiParts::CaptionedButton(panel, "add", "+", {230, 530, 150, 100}).AddListener([&picker] { picker.Add(); });
  UiParts::CaptionedButton(panel, "setMax", "最大", {400, 530, 340, 100}).AddListener([&picker] { picker.SetMax(); });
  UiParts::CaptionedButton(panel, "closeBtn", "取消", {60, 660, 320, 110}).AddListener([&picker] { picker.Close(); });
  picker.okButton = &UiParts::CaptionedButton(panel, "okButton", "确定", {420, 660, 320, 110});
  picker.okButton->AddListener([&picker] { picker.Ok(); });
  UiParts::StartHiddenWithLayer(picker);
  return picker;
}

}  // namespace

RefiningWindow& RefiningBuilder::Build(engine::GameObject& canvas, UIManager& ui) {
  // The grid needs the backpack's item card and the picker needs the office card, so both sets are
  // registered before anything is built.
  PlayerBackpackBuilder::RegisterTemplates();
  TeamBuilder::RegisterTemplates();
  auto& window = UiParts::LayeredWindow<RefiningWindow>(canvas, "RefiningWindow", {40, 160, 1000, 1600});
  engine::GameObject& panel = window.Owner();
  window.uiManager = &ui;
  UiParts::Label(panel, "title", "铁匠铺", {40, 30, 400, 80}, 52);
  UiParts::Label(panel, "goldCaption", "金币", {600, 40, 120, 70}, 38);
  window.goldText = &UiParts::Label(panel, "goldText", "0", {720, 40, 240, 70}, 38);
  window.setEquipSlot = &Slot(panel, "setEquipSlot", 40);
  window.setItemSlot = &Slot(panel, "setItemSlot", 300);
  // The two star rows lie beside the slots, 80 apart, so that the levels before and after refining
  // can be compared.
  window.beforeStar = Stars(panel, "beforeStar", 250);
  window.afterStar = Stars(panel, "afterStar", 330);
  // This bar is a plain picture whose fillAmount shows the progress, unlike the picker's gauge. It
  // starts at 0, to match the text asking for equipment.
  engine::Image& bar = UiParts::Picture(panel, "refiningValueSlide", "", {40, 470, 920, 40}, kProgress);
  bar.fillAmount = 0;
  window.refiningValueSlide = &bar;
  window.refiningValueText = &UiParts::Label(panel, "refiningValueText", "请放入装备", {40, 520, 920, 60}, 36);
  UiParts::Label(panel, "refiningGoldCaption", "费用", {40, 600, 120, 70}, 38);
  window.refiningGoldText = &UiParts::Label(panel, "refiningGoldText", "0", {160, 600, 240, 70}, 38);
  engine::Button& refine = UiParts::CaptionedButton(panel, "refinedBtn", "精炼", {660, 590, 300, 100});
  // The caption is looked up by its first name and then renamed, so the order matters: a search
  // for "Text" would no longer find it. The label is taken from the same object and keeps working
  // under the new name.
  engine::GameObject* caption = refine.Owner().FindChild("Text");
  caption->SetName("btnText");
  window.btnText = caption->GetComponent<engine::TextLabel>();
  refine.AddListener([&window] { window.Refined(); });
  window.filterButton1 = &PlayerBackpackBuilder::Tab(panel, "filterButton1", "装备", 20);
  window.filterButton2 = &PlayerBackpackBuilder::Tab(panel, "filterButton2", "材料", 265);
  // The smithy has just two tabs, bound as indexes 0 and 1 to its own SwitchButton.
  for (int id = 0; id < 2; ++id) {
    UI::FilterButton* tab = id == 0 ? window.filterButton1.Get() : window.filterButton2.Get();
    tab->Owner().GetComponent<engine::Button>()->AddListener([&window, id] { window.SwitchButton(id); });
  }
  // The grid ends at 720 + 700 = 1420, which leaves 30 above the close button.
  engine::GameObject& content = PlayerBackpackBuilder::CardGrid(panel, {20, 720, 960, 700});
  window.itemContent = &content;
  window.itemScrollRect = content.Parent()->GetComponent<engine::ScrollView>();
  UiParts::CaptionedButton(panel, "closeBtn", "关闭", {350, 1450, 300, 110}).AddListener([&window] {
    window.Close();
  });
  UiParts::StartHiddenWithLayer(window);
  // The picker comes last because it needs the finished window and has to lie above it, with its
  // own dimming layer between.
  window.itemSelectWindow = &Picker(canvas, window);
  return window;
}

// Call this before the smithy opens a popup or shows the busy overlay, as Build leaves these three
// fields unset. Only addresses are stored, so the popups and the overlay must live as long as the
// window uses them.
void RefiningBuilder::Wire(RefiningWindow& window, const ItemPopupsBuilder::Popups& popups, UI::LoadDataWindow& busy) {
  window.playerBackpackCheck = &popups.confirm;
  window.playerBackpackEquipCheck = &popups.equipConfirm;
  window.loadDataWindow = &busy;
}
