/*
 * Assembles the abyss picker from UiParts pieces and stores pointers to them in the picker's
 * fields, so the window code can fill them later. Build registers the card template first, then
 * makes the panel with its dimming layer, and hides both once the children are in place. The cards
 * themselves are not made here: the column starts empty, and the template supplies a card with
 * blank texts and its lock switched off.
 */
#include "game/scene/TownAbyssBuilder.h"

#include "engine/assets/Assets.h"
#include "game/abyss/LevelCard.h"
#include "game/scene/UiParts.h"
#include "game/ui/UIManager.h"

namespace {

constexpr float kWidth = 1000;
constexpr float kCardW = 920;
constexpr float kCardH = 200;
constexpr engine::Color kGauge{0.35f, 0.75f, 0.95f, 1};
constexpr engine::Color kGaugeBack{0.08f, 0.08f, 0.12f, 1};
constexpr engine::Color kLocked{0, 0, 0, 0.55f};
// Darkens the layer's picture so the white texts over it stay readable.
constexpr engine::Color kShade{0.4f, 0.38f, 0.5f, 1};

// Builds one card under `parent` and returns its root. The start button spans 700 to 890 of the
// card's 920 width, and the name label ends at 660, so the two never overlap.
engine::GameObject& LevelCardTemplate(engine::GameObject& parent) {
  engine::GameObject& root = parent.AddChild("LevelCard");
  root.SetRect(0, 0, kCardW, kCardH);
  root.AddComponent<engine::Image>().color = UiParts::kPanel;
  auto& card = root.AddComponent<UI::LevelCard>();
  card.background = &UiParts::Picture(root, "background", "", {0, 0, kCardW, kCardH}, kShade);
  card.levelText = &UiParts::Label(root, "levelText", "", {30, 20, 260, 70}, 48);
  card.levelName = &UiParts::Label(root, "levelName", "", {300, 20, 360, 70}, 44);
  card.depthText = &UiParts::Label(root, "depthText", "", {30, 110, 400, 60}, 34);
  card.next = &UiParts::CaptionedButton(root, "next", "出发", {kCardW - 220, 50, 190, 100});
  // Added after the button, so it lies above it. The overlay covers the whole card, and its
  // picture is left as a press target, unlike those made by Picture.
  engine::GameObject& lock = root.AddChild("lockTransform");
  lock.SetRect(0, 0, kCardW, kCardH);
  lock.AddComponent<engine::Image>().color = kLocked;
  // Over the start button, hiding it.
  engine::Image& badge = UiParts::Picture(lock, "lockBadge", "", {kCardW - 220, 50, 190, 100}, UiParts::kPanel);
  UiParts::Label(badge.Owner(), "lockText", "未解锁", {0, 0, 190, 100}, 40);
  lock.SetActive(false);
  card.lockTransform = &lock;
  return root;
}

}  // namespace

void TownAbyssBuilder::RegisterTemplates() {
  // Does nothing when no assets are installed; Build still completes in that case.
  if (engine::Assets::HasCurrent()) engine::Assets::Current().RegisterTemplate("LevelCard", LevelCardTemplate);
}

UI::TownAbyss& TownAbyssBuilder::Build(engine::GameObject& canvas, UIManager& ui) {
  RegisterTemplates();
  auto& picker = UiParts::LayeredWindow<UI::TownAbyss>(canvas, "TownAbyss", {40, 160, kWidth, 1600});
  engine::GameObject& panel = picker.Owner();
  picker.uiManager = &ui;
  UiParts::Label(panel, "title", "深渊", {0, 20, kWidth, 80}, 56);
  UiParts::Label(panel, "depthName", "最深抵达", {40, 110, 200, 60}, 34);
  picker.depthText = &UiParts::Label(panel, "depthText", "0m", {240, 110, 200, 60}, 34);
  picker.depthScrollbar = &UiParts::Gauge(panel, "depthScrollbar", {460, 130, 500, 24}, kGaugeBack, kGauge);
  picker.abyssLevelContent = &UiParts::ScrollColumn(panel, "abyssLevelScroll", "abyssLevelContent",
                                                    {40, 190, kCardW, 1250}, 16);
  // The listener keeps a reference to the picker, which sits on the panel that owns this button.
  UiParts::CaptionedButton(panel, "closeBtn", "关闭", {350, 1470, 300, 100}).AddListener([&picker] { picker.Close(); });
  // Dereferences `overLayer`, which LayeredWindow has set above.
  UiParts::StartHiddenWithLayer(picker);
  return picker;
}
