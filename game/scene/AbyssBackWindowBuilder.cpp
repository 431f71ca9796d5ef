/*
 * Builds the confirmation for a forced return and wires its two buttons. Both close the window;
 * only the confirming one goes on to the Abyss screen.
 */
#include "game/scene/AbyssBackWindowBuilder.h"

#include "game/abyss/Abyss.h"
#include "game/scene/UiParts.h"

UI::AbyssBackWindow& AbyssBackWindowBuilder::Build(engine::GameObject& canvas, UI::Abyss& abyss) {
  auto& window = UiParts::LayeredWindow<UI::AbyssBackWindow>(canvas, "AbyssBackWindow", {140, 660, 800, 600});
  engine::GameObject& panel = window.Owner();
  auto& info = UiParts::Label(panel, "infoText", "强制返回会随机丢失一部分品质较低的物品，确定要返回小镇吗？",
                              {40, 40, 720, 300}, 40);
  info.align = engine::TextAlign::TopLeft;
  // The buttons sit inside the window and can capture it directly. The screen is a separate
  // object, so it is held through a Ref and tested at the click.
  engine::Ref<UI::Abyss> screen = &abyss;
  UiParts::CaptionedButton(panel, "confirmBtn", "确定", {60, 420, 300, 120}).AddListener([&window, screen] {
    window.Close();
    if (screen) screen->MandatoryBackGround();
  });
  UiParts::CaptionedButton(panel, "cancelBtn", "取消", {440, 420, 300, 120}).AddListener([&window] {
    window.Close();
  });
  UiParts::StartHiddenWithLayer(window);
  return window;
}
