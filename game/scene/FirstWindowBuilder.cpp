/*
 * Builds the full-screen intro, where a tap anywhere on the panel asks the window for its next
 * text.
 */
#include "game/scene/FirstWindowBuilder.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Typewriter.h"
#include "game/scene/UiParts.h"

namespace {

constexpr engine::Color kNight{0.03f, 0.03f, 0.07f, 1};

}  // namespace

UI::FirstWindow& FirstWindowBuilder::Build(engine::GameObject& canvas, GameManager& gm) {
  auto& window = UiParts::LayeredWindow<UI::FirstWindow>(canvas, "FirstWindow", {0, 0, 1080, 1920});
  engine::GameObject& panel = window.Owner();
  // Relies on LayeredWindow having given the panel an Image; the result is not checked.
  panel.GetComponent<engine::Image>()->color = kNight;
  window.text = &UiParts::Label(panel, "text", "", {90, 300, 900, 1200}, 40);
  window.text->align = engine::TextAlign::TopLeft;
  window.text->Owner().AddComponent<engine::Typewriter>();
  window.tip = &UiParts::Label(panel, "tip", "点击屏幕继续", {90, 1640, 900, 80}, 32).Owner();
  // Switched off by itself, so that showing the window later does not bring the tip up with it.
  window.tip->SetActive(false);
  window.gameManager = &gm;
  panel.AddComponent<engine::Button>().AddListener([&window] { window.NextDesc(); });
  UiParts::StartHiddenWithLayer(window);
  return window;
}
