/*
 * Shows one talent in a window of its own, using the talent screen's card builder at 720 by 300 so
 * both look alike. The card gets no press handler here; the close button is the one control bound.
 */
#include "game/scene/TalentInfoWindowBuilder.h"

#include "game/scene/StartMangerBuilder.h"
#include "game/scene/UiParts.h"

UI::TalentInfoWindow& TalentInfoWindowBuilder::Build(engine::GameObject& canvas) {
  auto& window = UiParts::LayeredWindow<UI::TalentInfoWindow>(canvas, "TalentInfoWindow", {140, 560, 800, 800});
  engine::GameObject& panel = window.Owner();
  window.nowCard = &StartMangerBuilder::Card(panel, "nowCard", {40, 40, 720, 300});
  window.desc = &UiParts::Label(panel, "desc", "", {40, 370, 720, 250}, 34);
  UiParts::CaptionedButton(panel, "closeBtn", "关闭", {250, 650, 300, 110}).AddListener([&window] { window.Close(); });
  UiParts::StartHiddenWithLayer(window);
  return window;
}
