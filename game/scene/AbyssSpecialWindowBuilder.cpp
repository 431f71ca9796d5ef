/*
 * Lays out an option window from a text block and an initially empty button column. The name is
 * the caller's, so one canvas can hold several such windows, and they share one button template.
 */
#include "game/scene/AbyssSpecialWindowBuilder.h"

#include "engine/assets/Assets.h"
#include "engine/widgets/LayoutGroup.h"
#include "game/abyss/AbyssSpecialSelectButton.h"
#include "game/scene/UiParts.h"

namespace {

constexpr float kWidth = 960;
// Leaves 40 on either side (960 - 80 = 880); the text, the column and the buttons share this
// width.
constexpr float kInner = kWidth - 80;

engine::GameObject& SpecialButton(engine::GameObject& parent) {
  return UiParts::OptionButton<UI::AbyssSpecialSelectButton>(parent, "AbyssSpecialButton", {0, 0, kInner, 110}).Owner();
}

}  // namespace

void AbyssSpecialWindowBuilder::RegisterTemplates() {
  // Without current assets nothing is registered and no error is raised, so Build still yields the
  // window.
  if (engine::Assets::HasCurrent()) engine::Assets::Current().RegisterTemplate("AbyssSpecialButton", SpecialButton);
}

UI::AbyssSpecialWindow& AbyssSpecialWindowBuilder::Build(engine::GameObject& canvas, const std::string& name) {
  RegisterTemplates();
  auto& window = UiParts::LayeredWindow<UI::AbyssSpecialWindow>(canvas, name, {60, 560, kWidth, 800});
  engine::GameObject& panel = window.Owner();
  auto& info = UiParts::Label(panel, "infoText", "", {40, 40, kInner, 340}, 38);
  info.align = engine::TextAlign::TopLeft;
  window.infoText = &info;
  engine::GameObject& buttons = panel.AddChild("buttonGroup");
  buttons.SetRect(40, 400, kInner, 360);
  auto& column = buttons.AddComponent<engine::LayoutGroup>();
  column.spacing = 16;
  window.buttonGroup = &buttons;
  UiParts::StartHiddenWithLayer(window);
  return window;
}
