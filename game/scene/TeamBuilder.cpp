/*
 * Builds the party window, its gift and equipment pickers, and the template for the cards called
 * "OfficeCard". Build creates the three windows and links the pickers and the party window to each
 * other in both directions. Wire has to follow with the popups and overlays that are made later.
 * Texts and pictures mostly start empty, and the handlers only forward presses to the windows'
 * methods.
 */
#include "game/scene/TeamBuilder.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/LayoutGroup.h"
#include "game/scene/UiParts.h"
#include "game/ui/LoadDataWindow.h"
#include "game/battle/Base.h"
#include "game/windows/OfficeCard.h"

namespace {

constexpr float kCard = 200;
constexpr engine::Color kSelected{1, 0.85f, 0.3f, 1};
constexpr engine::Color kFavour{0.9f, 0.35f, 0.5f, 1};

// Template function: adds one card under the given parent and returns its root. The root carries
// the button, so the whole card can be pressed. The picture spans 20 to 180 across and 10 to 170
// down, and the quantity label ends at that same lower right corner.
engine::GameObject& OfficeCard(engine::GameObject& parent) {
  engine::GameObject& root = parent.AddChild("OfficeCard");
  root.SetRect(0, 0, kCard, kCard + 60);
  root.AddComponent<engine::Image>().color = UiParts::kPanel;
  auto& card = root.AddComponent<UI::OfficeCard>();
  card.Btn = &root.AddComponent<engine::Button>();
  card.ItemBackgroundImage = &UiParts::Picture(root, "ItemBackgroundImage", "", {20, 10, 160, 160}, UiParts::kPanel);
  card.ItemImage = &UiParts::Picture(root, "ItemImage", "", {20, 10, 160, 160}, UiParts::kPanel);
  card.ItemNameText = &UiParts::Label(root, "ItemNameText", "", {0, 175, kCard, 50}, 30);
  card.ItemQuantityText = &UiParts::Label(root, "ItemQuantityText", "", {120, 130, 60, 40}, 28);
  engine::Image& tick = UiParts::Picture(root, "isSelectImage", "", {150, 0, 50, 50}, kSelected);
  // The card keeps the tick's object rather than its image, so selection is shown by switching the
  // object on; a new card starts unselected.
  tick.Owner().SetActive(false);
  card.isSelectImage = &tick.Owner();
  return root;
}

// Makes one equipment slot as a button that also carries the slot component. The type is stored in
// the component and captured by value in the handler, so both refer to the same kind of equipment.
UI::PlayerEquipSlot& Slot(engine::GameObject& panel, const std::string& name, EnumGroup::Equip type, float x,
                          UI::Team& window) {
  engine::Button& button = UiParts::CaptionedButton(panel, name, "", {x, 1000, 200, 200});
  auto& slot = button.Owner().AddComponent<UI::PlayerEquipSlot>();
  slot.slot = type;
  slot.itemBackgroundImage = &UiParts::Picture(button.Owner(), "itemBackgroundImage", "", {0, 0, 200, 200}, UiParts::kPanel);
  slot.itemImage = &UiParts::Picture(button.Owner(), "itemImage", "", {20, 20, 160, 160}, UiParts::kPanel);
  button.AddListener([&window, type] { window.OpenEquipInfo(static_cast<int>(type)); });
  return slot;
}

// One of the protagonist's three talent cards: tier picture, name and description.
// They share the row of the partners' ability texts, which the protagonist does not show.
UI::TalentCard& TalentCard(engine::GameObject& parent, const std::string& name, float x) {
  engine::GameObject& root = parent.AddChild(name);
  // At y = 1220 the card begins 20 units below the equipment slots, which end at 1000 + 200, and
  // it ends at 1390, above the button row at 1410.
  root.SetRect(x, 1220, 300, 170);
  auto& card = root.AddComponent<UI::TalentCard>();
  card.image = &UiParts::Picture(root, "image", "", {0, 0, 80, 80}, UiParts::kPanel);
  card.nameText = &UiParts::Label(root, "nameText", "", {90, 0, 210, 50}, 30);
  card.descText = &UiParts::Label(root, "descText", "", {0, 85, 300, 85}, 24);
  // A card starts hidden by itself, apart from its group, so showing the group alone does not
  // bring it up.
  root.SetActive(false);
  return card;
}

// A picker's panel over the party window: its title and a grid `itemList` of cards of that size.
template <class T>
T& Picker(engine::GameObject& canvas, const std::string& name, const std::string& title, engine::Vec2 cell) {
  // T has to be a component with an `itemList` member, which is set at the end. The caller adds
  // the buttons, binds them and hides the panel.
  auto& picker = UiParts::Window(canvas, name, {80, 400, 920, 1200}).AddComponent<T>();
  UiParts::Label(picker.Owner(), "title", title, {40, 20, 600, 80}, 48);
  engine::GameObject& list = UiParts::ScrollColumn(picker.Owner(), "itemScrollRect", "itemList", {20, 120, 880, 900}, 20);
  // The scroll column comes with a layout group, which is switched to a grid here instead of
  // adding a second one.
  auto& grid = *list.GetComponent<engine::LayoutGroup>();
  grid.kind = engine::LayoutGroup::Kind::Grid;
  grid.cellSize = cell;
  grid.columns = 4;
  picker.itemList = &list;
  return picker;
}

UI::TeamGive& GiftPicker(engine::GameObject& canvas) {
  // The cell is 200 by 260, exactly the size OfficeCard gives its root; change the two together.
  auto& picker = Picker<UI::TeamGive>(canvas, "TeamGive", "赠送礼物", {kCard, kCard + 60});
  engine::GameObject& panel = picker.Owner();
  picker.cancel = &UiParts::CaptionedButton(panel, "cancel", "取消", {120, 1060, 300, 110});
  picker.ok = &UiParts::CaptionedButton(panel, "ok", "赠送", {500, 1060, 300, 110});
  picker.cancel->AddListener([&picker] { picker.Close(); });
  picker.ok->AddListener([&picker] { picker.Give(); });
  // A picker is a plain window without a layer of its own, so just the panel is hidden here.
  UiParts::StartHidden(panel);
  return picker;
}

UI::TeamEquip& EquipPicker(engine::GameObject& canvas) {
  auto& picker = Picker<UI::TeamEquip>(canvas, "TeamEquip", "选择装备", {220, 270});
  engine::GameObject& panel = picker.Owner();
  // The notice for an empty choice lies over the middle of the list area and starts hidden, so it
  // has to be switched on when there is nothing to wear.
  picker.tip = &UiParts::Label(panel, "tip", "没有可穿戴的此类装备", {100, 450, 720, 100}, 40).Owner();
  picker.tip->SetActive(false);
  picker.cancel = &UiParts::CaptionedButton(panel, "cancel", "取消", {310, 1060, 300, 110});
  picker.cancel->AddListener([&picker] { picker.Close(); });
  UiParts::StartHidden(panel);
  return picker;
}

}  // namespace

void TeamBuilder::RegisterTemplates() {
  if (engine::Assets::HasCurrent()) engine::Assets::Current().RegisterTemplate("OfficeCard", OfficeCard);
}

// Creation order decides what lies on top, both among the panel's children and among the windows
// on the canvas. Moving a block can therefore cover controls that should be reachable.
TeamBuilder::Windows TeamBuilder::Build(engine::GameObject& canvas) {
  RegisterTemplates();
  auto& window = UiParts::LayeredWindow<UI::Team>(canvas, "Team", {40, 120, 1000, 1680});
  engine::GameObject& panel = window.Owner();
  window.figureIcon = &UiParts::Picture(panel, "figureIcon", "", {40, 40, 400, 500}, UiParts::kPanel);
  window.nameText = &UiParts::Label(panel, "nameText", "", {480, 40, 480, 70}, 48);
  window.descText = &UiParts::Label(panel, "descText", "", {480, 110, 480, 60}, 30);
  window.perText = &UiParts::Label(panel, "perText", "", {480, 170, 480, 60}, 34);
  window.favor = &UiParts::Gauge(panel, "favor", {480, 240, 480, 30}, UiParts::kPanel, kFavour);
  window.favorText = &UiParts::Label(panel, "favorText", "", {480, 280, 480, 50}, 30);
  window.abilityDesc = &UiParts::Label(panel, "abilityDesc", "", {480, 330, 480, 50}, 30);
  // These names, the label fields and the attributes below are three parallel lists of 13 entries.
  // The loop takes its length from the names alone, so a new attribute must go into all three at
  // the same position.
  const char* names[] = {"hpText", "apText", "dfText", "spText", "ssText", "thText", "cvText",
                         "ccText", "bdText", "bsText", "ceText", "pdText", "siText"};
  // Holds the addresses of the window's own fields, so that the loop can fill them by index.
  engine::Ref<engine::TextLabel>* labels[] = {&window.hpText, &window.apText, &window.dfText, &window.spText,
                                              &window.ssText, &window.thText, &window.cvText, &window.ccText,
                                              &window.bdText, &window.bsText, &window.ceText, &window.pdText,
                                              &window.siText};
  using A = Battle::BattleAttr;
  const A shown[] = {A::HP, A::AP, A::DF, A::SP, A::SS, A::TH, A::CV, A::CC, A::BD, A::BS, A::CE, A::PD, A::SI};
  for (std::size_t i = 0; i < std::size(names); ++i) {
    // Four attributes a row, with integer division giving the row: entry 5, thText, lands at x =
    // 40 + 230 = 270 and y = 580 + 90 = 670. The last, entry 12, starts a fourth row at y = 850
    // that ends at 930, above the slots at 1000.
    const float x = 40 + static_cast<float>(i % 4) * 230;
    const float y = 580 + static_cast<float>(i / 4) * 90;
    const std::string field = names[i];
    // The caption object is named after the first two letters of the field, so "hpText" gives
    // "hpCaption"; this relies on two-letter prefixes. The visible text comes from the battle
    // code's attribute names.
    UiParts::Label(panel, field.substr(0, 2) + "Caption", Battle::Base::AttrCopyName.At(shown[i]), {x, y, 130, 80}, 26);
    *labels[i] = &UiParts::Label(panel, field, "", {x + 130, y, 90, 80}, 30);
  }
  // Slots are 200 wide and 240 apart, so the four run from 40 to 960 inside the panel's 1000.
  window.equip = &Slot(panel, "equip", EnumGroup::Equip::武器, 40, window);
  window.head = &Slot(panel, "head", EnumGroup::Equip::头盔, 280, window);
  window.armoring = &Slot(panel, "armoring", EnumGroup::Equip::盔甲, 520, window);
  window.accessories = &Slot(panel, "accessories", EnumGroup::Equip::饰品, 760, window);

  // The protagonist's cards and the partners' ability texts sit in separate groups, so that either
  // can be switched as a whole. The groups are not hidden here, and as both start at y = 1220 the
  // window must not show them together.
  engine::GameObject& talents = panel.AddChild("talentGroup");
  window.talentGroup = &talents;
  window.one = &TalentCard(talents, "one", 40);
  window.two = &TalentCard(talents, "two", 350);
  window.three = &TalentCard(talents, "three", 660);
  engine::GameObject& figure = panel.AddChild("figureGroup");
  window.figureGroup = &figure;
  window.figureDesc = &UiParts::Label(figure, "figureDesc", "", {480, 380, 480, 160}, 28);
  engine::GameObject& tiers = panel.AddChild("figureTalentGroup");
  window.figureTalentGroup = &tiers;
  engine::GameObject& abilities = tiers.AddChild("abilityDescGroup");
  // The number of lines follows the window's array. They are 60 apart and 56 high, so the second
  // starts at 1280.
  for (std::size_t t = 0; t < window.abilityDescGroup.size(); ++t)
    window.abilityDescGroup[t] = &UiParts::Label(abilities, "ability" + std::to_string(t + 1), "",
                                                 {40, 1220 + static_cast<float>(t) * 60, 920, 56}, 30);

  window.give = &UiParts::CaptionedButton(panel, "give", "赠送", {40, 1410, 280, 100});
  window.give->AddListener([&window] { window.OpenGiveWindow(); });
  window.organize = &UiParts::CaptionedButton(panel, "organize", "组队", {360, 1410, 280, 100});
  window.organize->AddListener([&window] { window.Organize(); });
  // The label has to be looked up under the name "Text" before it is renamed in the next
  // statement; the other way round, the lookup would no longer find it.
  window.organizeBtnText = window.organize->Owner().FindChild("Text")->GetComponent<engine::TextLabel>();
  window.organizeBtnText->Owner().SetName("organizeBtnText");

  window.leftButton = &UiParts::CaptionedButton(panel, "leftButton", "<", {0, 1530, 60, 130});
  window.leftButton->AddListener([&window] { window.OffsetLeft(); });
  window.rightButton = &UiParts::CaptionedButton(panel, "rightButton", ">", {940, 1530, 60, 130});
  window.rightButton->AddListener([&window] { window.OffsetRight(); });
  for (std::size_t i = 0; i < window.avatars.size(); ++i) {
    // The strip lies between the arrows, which end at 60 and begin at 940. With 160-wide buttons
    // 175 apart there is room for five: the fifth spans 770 to 930.
    const float x = 70 + static_cast<float>(i) * 175;
    engine::Button& button = UiParts::CaptionedButton(panel, "avatar" + std::to_string(i), "", {x, 1530, 160, 130});
    auto& avatar = button.Owner().AddComponent<UI::TeamCharacterAvatar>();
    avatar.characterImage = &UiParts::Picture(button.Owner(), "characterImage", "", {10, 5, 140, 120}, UiParts::kPanel);
    engine::Image& select = UiParts::Picture(button.Owner(), "select", "", {0, 120, 160, 10}, kSelected);
    engine::Image& member = UiParts::Picture(button.Owner(), "organizeStatus", "", {120, 0, 40, 40}, kFavour);
    // The selection bar and the membership mark are independent, so an avatar can show either,
    // both or neither.
    select.Owner().SetActive(false);
    member.Owner().SetActive(false);
    avatar.select = &select.Owner();
    avatar.organizeStatus = &member.Owner();
    // Each handler captures its own copy of the index. It is the place in the strip, from 0, and
    // not a character's number.
    const int slot = static_cast<int>(i);
    button.AddListener([&window, slot] { window.SelectAvatar(slot); });
    // Places start hidden, so one without a character stays out of sight until it is switched on.
    button.Owner().SetActive(false);
    window.avatars[i] = &avatar;
  }

  UiParts::CaptionedButton(panel, "tipBtn", "?", {860, 40, 100, 80}).AddListener([&window] { window.OpenTip(); });
  UiParts::CaptionedButton(panel, "closeBtn", "关闭", {660, 1410, 300, 100}).AddListener([&window] {
    window.Close();
  });
  // The shade is added after the other controls so that it covers the whole panel, and the tip
  // text after it so that it stays readable on top.
  engine::Image& shade = UiParts::Picture(panel, "tipBackground", "", {0, 0, 1000, 1680}, UiParts::kDim);
  // The shade must take presses itself: one anywhere on it closes the tip, and the controls
  // underneath are not hit by accident.
  shade.raycastTarget = true;
  shade.Owner().AddComponent<engine::Button>().AddListener([&window] { window.CloseTip(); });
  window.tipBackground = &shade.Owner();
  window.tip = &UiParts::Label(panel, "tip", "好感度达到100的伙伴会出现在这里, 可以赠送礼物, 穿戴装备, 加入队伍.",
                               {100, 600, 800, 300}, 38)
                    .Owner();
  // Shade and text are siblings, so hiding one leaves the other visible; they have to be switched
  // together.
  shade.Owner().SetActive(false);
  window.tip->SetActive(false);
  UiParts::StartHiddenWithLayer(window);

  // The pickers are made after the party window so that they lie over it. Each gets a pointer back
  // to the window, and the window one to each picker.
  UI::TeamGive& give = GiftPicker(canvas);
  give.teamWindow = &window;
  window.teamGiveWindow = &give;
  UI::TeamEquip& equip = EquipPicker(canvas);
  equip.teamWindow = &window;
  window.teamEquipWindow = &equip;
  return {window, give, equip};
}

// Call this after Build, once the later windows exist. The members of `windows` are references, so
// the windows behind them can be changed although the struct is const. The three windows share a
// single busy overlay, and what is stored are addresses, so the later objects must outlive them.
void TeamBuilder::Wire(const Windows& windows, const Later& later) {
  windows.team.playerBackpackEquipCheck = &later.popups.equipConfirm;
  windows.team.msgDialog = &later.toast;
  windows.team.loadDataWindow = &later.busy;
  windows.team.talentInfoWindow = &later.talentInfo;
  windows.give.loadDataWindow = &later.busy;
  windows.equip.loadDataWindow = &later.busy;
}
