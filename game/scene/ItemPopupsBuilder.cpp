/*
 * Creates the shared item popups on the canvas in a fixed order: item details, plain confirmation,
 * equipment, then the one with extra titles. The last two come from one function template and
 * differ in type and in where the attribute block begins. Each popup gets its panel, stores its
 * parts in the window component, gains a close button and is then hidden with its layer. Build
 * returns references to objects on the canvas, which the Wire methods of other builders hand to
 * their windows.
 */
#include "game/scene/ItemPopupsBuilder.h"

#include <string>

#include "engine/assets/Assets.h"
#include "game/scene/ItemIconBuilder.h"
#include "game/scene/UiParts.h"
#include "game/windows/EquipEntry.h"

namespace {

constexpr engine::Rect kPopup{90, 360, 900, 1200};
constexpr float kLineW = 780;
constexpr float kLineH = 60;

// Makes one attribute line under the given parent, the name in the left 390 units and the value in
// the right 390. Being a template function, it creates a new object on each call and returns it
// with both texts empty.
engine::GameObject& EquipEntryCard(engine::GameObject& parent) {
  engine::GameObject& root = parent.AddChild("EquipEntryCard");
  root.SetRect(0, 0, kLineW, kLineH);
  auto& entry = root.AddComponent<UI::EquipEntry>();
  entry.entryNameText = &UiParts::Label(root, "entryNameText", "", {0, 0, kLineW / 2, kLineH}, 34);
  entry.entryValueText = &UiParts::Label(root, "entryValueText", "", {kLineW / 2, 0, kLineW / 2, kLineH}, 34);
  return root;
}

// A captioned button and its caption label.
engine::Button& Captioned(engine::GameObject& panel, const std::string& name, engine::Rect rect,
                          engine::Ref<engine::TextLabel>& caption) {
  engine::Button& button = UiParts::CaptionedButton(panel, name, "", rect);
  // The caption must be a child named "Text", as the lookup result is used at once. The caller's
  // field is filled through the reference parameter.
  caption = button.Owner().FindChild("Text")->GetComponent<engine::TextLabel>();
  return button;
}

// The close button in a popup's top right corner: a purchase that fails leaves its popup open,
// and the popup's own button may not close it.
template <class T>
void CloseButton(T& popup, float panelWidth) {
  // The listener keeps a Ref and tests it on each press, so it does nothing once the popup is
  // gone.
  engine::Ref<T> target = &popup;
  // The button ends 30 short of the right edge: a width of 900 puts it at 760 to 870, just where
  // the name label (230 + 530) stops.
  UiParts::CaptionedButton(popup.Owner(), "closeBtn", "关闭", {panelWidth - 140, 30, 110, 80}).AddListener([target] {
    if (target) target->Close();
  });
}

// The parts of the equipment and the gift and food popups; `top` is where the attributes begin.
template <class T>
T& ItemPopup(engine::GameObject& canvas, const std::string& name, float top) {
  auto& popup = UiParts::LayeredWindow<T>(canvas, name, kPopup);
  engine::GameObject& panel = popup.Owner();
  popup.icon = &ItemIconBuilder::Build(panel, "icon", {40, 40});
  popup.nameText = &UiParts::Label(panel, "nameText", "", {230, 40, 530, 70}, 44);
  popup.itemQualityText = &UiParts::Label(panel, "itemQualityText", "", {230, 120, 630, 60}, 34);
  popup.descText = &UiParts::Label(panel, "descText", "", {40, 220, 820, 150}, 32);
  popup.leftAttrText = &UiParts::Label(panel, "leftAttrText", "", {40, top, 400, 180}, 32);
  popup.rightAttrText = &UiParts::Label(panel, "rightAttrText", "", {460, top, 400, 180}, 32);
  // The list starts 200 below the attributes and is 360 high. With top = 480 it runs from 680 to
  // 1040, exactly where the buttons begin, so a larger top would push it under them; top = 400
  // ends at 960.
  popup.itemContent = &UiParts::ScrollColumn(panel, "itemScrollRect", "itemContent", {40, top + 200, 820, 360}, 6);
  // Both action buttons get an empty caption and no listener here; the popup keeps references to
  // the buttons and to their labels.
  popup.button = &Captioned(panel, "button", {480, 1040, 360, 110}, popup.buttonText);
  popup.takeButton = &Captioned(panel, "takeButton", {60, 1040, 360, 110}, popup.takeButtonText);
  return popup;
}

UI::ItemInfoWindow& BuildItemInfo(engine::GameObject& canvas) {
  auto& window = UiParts::LayeredWindow<UI::ItemInfoWindow>(canvas, "ItemInfoWindow", {140, 560, 800, 800});
  engine::GameObject& panel = window.Owner();
  window.itemBackgroundImage = &UiParts::Picture(panel, "itemBackgroundImage", "", {40, 40, 180, 180}, UiParts::kPanel);
  // The icon sits 22 inside the 180 wide frame on each side: 22 + 136 + 22.
  window.itemIcon = &UiParts::Picture(panel, "itemIcon", "", {62, 62, 136, 136}, {1, 1, 1, 1});
  window.itemQuantityText = &UiParts::Label(panel, "itemQuantityText", "", {120, 170, 100, 50}, 32);
  window.itemNameText = &UiParts::Label(panel, "itemNameText", "", {250, 40, 510, 70}, 44);
  window.itemQualityText = &UiParts::Label(panel, "itemQualityText", "", {250, 120, 510, 60}, 34);
  window.descText = &UiParts::Label(panel, "descText", "", {40, 250, 720, 380}, 32);
  UiParts::CaptionedButton(panel, "closeBtn", "关闭", {250, 660, 300, 110}).AddListener([&window] { window.Close(); });
  UiParts::StartHiddenWithLayer(window);
  return window;
}

UI::PlayerConfirm& BuildConfirm(engine::GameObject& canvas) {
  auto& popup = UiParts::LayeredWindow<UI::PlayerConfirm>(canvas, "PlayerConfirm", {140, 560, 800, 800});
  engine::GameObject& panel = popup.Owner();
  popup.icon = &ItemIconBuilder::Build(panel, "icon", {40, 40});
  popup.itemNameText = &UiParts::Label(panel, "itemNameText", "", {230, 40, 430, 70}, 44);
  popup.descText = &UiParts::Label(panel, "descText", "", {40, 250, 720, 380}, 32);
  popup.button = &Captioned(panel, "button", {250, 660, 300, 110}, popup.buttonText);
  CloseButton(popup, 800);
  UiParts::StartHiddenWithLayer(popup);
  return popup;
}

}  // namespace

void ItemPopupsBuilder::RegisterTemplates() {
  // Without a current asset store the registration is skipped, and the popups can still be built.
  if (engine::Assets::HasCurrent()) engine::Assets::Current().RegisterTemplate("EquipEntryCard", EquipEntryCard);
}

ItemPopupsBuilder::Popups ItemPopupsBuilder::Build(engine::GameObject& canvas) {
  RegisterTemplates();
  auto& itemInfo = BuildItemInfo(canvas);
  auto& confirm = BuildConfirm(canvas);
  auto& equip = ItemPopup<UI::PlayerEquipConfirm>(canvas, "PlayerEquipConfirm", 400);
  CloseButton(equip, kPopup.w);
  UiParts::StartHiddenWithLayer(equip);
  // The attributes begin 80 lower than in the equipment popup, which makes room for titleText at
  // 390 to 460, between the description and the attributes.
  auto& more = ItemPopup<UI::PlayerMoreConfirm>(canvas, "PlayerMoreConfirm", 480);
  CloseButton(more, kPopup.w);
  more.titleText = &UiParts::Label(more.Owner(), "titleText", "", {40, 390, 400, 70}, 38);
  more.subTitleText = &UiParts::Label(more.Owner(), "subTitleText", "", {40, 670, 400, 60}, 34);
  UiParts::StartHiddenWithLayer(more);
  return {itemInfo, confirm, equip, more};
}
