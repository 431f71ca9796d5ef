/*
 * Lays out the restart question as a layered window and ties its two buttons to the window's own
 * Confirm and Close. Both handlers hold the window by reference, so it must live as long as its
 * buttons.
 */
#include "game/scene/RestartWindowBuilder.h"

#include "game/scene/UiParts.h"

UI::RestartWindow& RestartWindowBuilder::Build(engine::GameObject& canvas) {
  auto& window = UiParts::LayeredWindow<UI::RestartWindow>(canvas, "RestartWindow", {190, 710, 700, 500});
  engine::GameObject& panel = window.Owner();
  UiParts::Label(panel, "title", "重新开始", {0, 30, 700, 80}, 48);
  UiParts::Label(panel, "text", "确定要放弃本轮并重新开始吗?", {40, 130, 620, 180});
  UiParts::CaptionedButton(panel, "confirmBtn", "确定", {60, 350, 260, 100}).AddListener([&window] { window.Confirm(); });
  UiParts::CaptionedButton(panel, "cancelBtn", "取消", {380, 350, 260, 100}).AddListener([&window] { window.Close(); });
  UiParts::StartHiddenWithLayer(window);
  return window;
}
