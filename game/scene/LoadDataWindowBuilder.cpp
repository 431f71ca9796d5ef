/*
 * Centres a 700 by 200 panel with a fixed caption on the 1080 by 1920 screen and keeps the label
 * in the window's text field.
 */
#include "game/scene/LoadDataWindowBuilder.h"

#include "game/scene/UiParts.h"

UI::LoadDataWindow& LoadDataWindowBuilder::Build(engine::GameObject& canvas) {
  auto& window = UiParts::LayeredWindow<UI::LoadDataWindow>(canvas, "LoadDataWindow", {190, 860, 700, 200});
  engine::GameObject& panel = window.Owner();
  window.text = &UiParts::Label(panel, "text", "正在与服务器进行通信", {30, 50, 640, 100}, 44);
  UiParts::StartHiddenWithLayer(window);
  return window;
}
