/*
 * Builds the notice that a run has ended, whose single button passes control to the controller's
 * NextEndInfo.
 */
#include "game/scene/EndInfoWindowBuilder.h"

#include "game/flow/GameManager.h"
#include "game/scene/UiParts.h"

UI::EndInfoWindow& EndInfoWindowBuilder::Build(engine::GameObject& canvas, GameManager& gm) {
  auto& window = UiParts::LayeredWindow<UI::EndInfoWindow>(canvas, "EndInfoWindow", {140, 610, 800, 700});
  engine::GameObject& panel = window.Owner();
  window.nameText = &UiParts::Label(panel, "nameText", "旅程的终点", {0, 40, 800, 90}, 52);
  window.infoText = &UiParts::Label(panel, "infoText", "这一轮的故事到此为止。", {50, 160, 700, 300}, 38);
  window.button1 = &UiParts::CaptionedButton(panel, "button1", "查看结局", {200, 520, 400, 120});
  // The caption is looked up by its default name "Text" before it is renamed; swapping the two
  // steps would leave nothing to find and a null dereference.
  engine::GameObject& caption = *window.button1->Owner().FindChild("Text");
  caption.SetName("button1infoText");
  window.button1infoText = caption.GetComponent<engine::TextLabel>();
  window.button1->AddListener([&gm] { gm.NextEndInfo(); });
  UiParts::StartHiddenWithLayer(window);
  return window;
}
