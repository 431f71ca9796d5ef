/*
 * Builds the two story windows and registers the templates for their option buttons and story
 * hosts. Both windows get their text and option column from the same helpers; the first adds a
 * large figure, two portraits and name plates, the second a plain name label. The option columns
 * start empty, and the windows are returned with their fields pointing at the created parts.
 */
#include "game/scene/ChartWindowBuilder.h"

#include "engine/assets/Assets.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Typewriter.h"
#include "game/scene/UiParts.h"
#include "game/story/BuildWindow.h"
#include "game/story/ChartWindow.h"
#include "game/story/TownFsmManager.h"
#include "game/story/TownSelectButton.h"

namespace {

constexpr float kWidth = 1000;
constexpr float kButtonH = 110;

// The button is 920 wide. The power box starts at 760 and is 140 wide, so it ends 20 short of the
// right edge, and its height of 80 leaves 15 above and below.
engine::GameObject& ChatButton(engine::GameObject& parent) {
  auto& select = UiParts::OptionButton<UI::TownSelectButton>(parent, "TownChatButton", {0, 0, kWidth - 80, kButtonH});
  engine::GameObject& root = select.Owner();
  engine::GameObject& power = root.AddChild("buttonPower");
  power.SetRect(kWidth - 240, 15, 140, kButtonH - 30);
  select.buttonPower = &power;
  select.buttonPowerText = &UiParts::Label(power, "buttonPowerText", "", {0, 0, 140, kButtonH - 30}, 32);
  return root;
}

// The host has no rectangle or picture; it exists to carry the TownFsmManager component.
engine::GameObject& StoryHost(engine::GameObject& parent) {
  engine::GameObject& host = parent.AddChild("TownFsmPf");
  host.AddComponent<TownFsmManager>();
  return host;
}

engine::TextLabel& Info(engine::GameObject& panel, engine::Rect rect) {
  auto& info = UiParts::Label(panel, "infoText", "", rect, 38);
  info.align = engine::TextAlign::TopLeft;
  // The typewriter sits on the same object as the label, so code that has the text can reach it
  // through the label's owner.
  info.Owner().AddComponent<engine::Typewriter>();
  return info;
}

engine::GameObject& Options(engine::GameObject& panel, engine::Rect rect) {
  engine::GameObject& list = panel.AddChild("btnList");
  list.SetRect(rect.x, rect.y, rect.w, rect.h);
  auto& column = list.AddComponent<engine::LayoutGroup>();
  column.spacing = 16;
  // The column sets the size of its buttons, so the template's own size is not final here.
  column.controlChildSize = true;
  return list;
}

engine::Image& Portrait(engine::GameObject& panel, const char* name, engine::Rect rect) {
  engine::Image& image = UiParts::Picture(panel, name, "", rect, UiParts::kPanel);
  // Portraits start inactive and without a sprite, so a side with no speaker shows no empty panel.
  image.Owner().SetActive(false);
  return image;
}

// Returns the label, not the plate. Only the plate is deactivated, which hides the label with it,
// so activating the plate is enough to show the name.
engine::TextLabel& NamePlate(engine::GameObject& panel, const char* plate, const char* name, engine::Rect rect) {
  engine::GameObject& object = panel.AddChild(plate);
  object.SetRect(rect.x, rect.y, rect.w, rect.h);
  object.SetActive(false);
  return UiParts::Label(object, name, "", {0, 0, rect.w, rect.h}, 40);
}

}  // namespace

// Both build functions call this, so either window can be made alone; a repeated call registers
// the same factories again.
void ChartWindowBuilder::RegisterTemplates() {
  if (!engine::Assets::HasCurrent()) return;
  engine::Assets::Current().RegisterTemplate("TownChatButton", ChatButton);
  engine::Assets::Current().RegisterTemplate("TownFsmPf", StoryHost);
}

ChartWindow& ChartWindowBuilder::Build(engine::GameObject& canvas) {
  RegisterTemplates();
  auto& window = UiParts::LayeredWindow<ChartWindow>(canvas, "ChartWindow", {40, 700, kWidth, 1180});
  engine::GameObject& panel = window.Owner();
  // The negative y places the picture above the panel: with the panel's top at 700, it covers 280
  // to 700 on the canvas. The portraits below use the same trick and start at 400.
  window.figureImage = &UiParts::Picture(panel, "figureImage", "", {0, -420, kWidth, 420}, UiParts::kPanel);
  window.leftImage = &Portrait(panel, "leftImage", {20, -300, 300, 300});
  window.rightImage = &Portrait(panel, "rightImage", {kWidth - 320, -300, 300, 300});
  window.leftName = &NamePlate(panel, "leftNameObject", "leftName", {20, 10, 360, 70});
  // NamePlate returned only the label, so the plate is recovered as its parent; this depends on
  // the label being a direct child of the plate.
  window.leftNameObject = window.leftName->Owner().Parent();
  window.rightName = &NamePlate(panel, "rightNameObject", "rightName", {kWidth - 380, 10, 360, 70});
  window.rightNameObject = window.rightName->Owner().Parent();
  window.infoText = &Info(panel, {40, 100, kWidth - 80, 420});
  window.addAttr = &UiParts::Label(panel, "addAttr", "", {40, 530, kWidth - 80, 60}, 34);
  window.btnList = &Options(panel, {40, 610, kWidth - 80, 540});
  UiParts::StartHiddenWithLayer(window);
  return window;
}

// The panel starts higher than the first window's, at 460, since nothing is placed above its top
// edge.
BuildWindow& ChartWindowBuilder::BuildSecond(engine::GameObject& canvas) {
  RegisterTemplates();
  auto& window = UiParts::LayeredWindow<BuildWindow>(canvas, "BuildWindow", {40, 460, kWidth, 1000});
  engine::GameObject& panel = window.Owner();
  window.nameText = &UiParts::Label(panel, "nameText", "", {0, 20, kWidth, 90}, 50);
  window.infoText = &Info(panel, {40, 130, kWidth - 80, 420});
  window.btnList = &Options(panel, {40, 580, kWidth - 80, 400});
  UiParts::StartHiddenWithLayer(window);
  return window;
}
