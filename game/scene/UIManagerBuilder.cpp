/*
 * Adds the manager to the controller's object and links it to a left-aligned version label on the
 * canvas, created empty.
 */
#include "game/scene/UIManagerBuilder.h"

#include "game/scene/UiParts.h"

UIManager& UIManagerBuilder::Build(engine::GameObject& controller, engine::GameObject& canvas) {
  auto& manager = controller.AddComponent<UIManager>();
  auto& version = UiParts::Label(canvas, "version", "", {20, 1860, 700, 50}, 28);
  version.align = engine::TextAlign::Left;
  manager.version = &version;
  return manager;
}
