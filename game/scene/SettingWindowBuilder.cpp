/*
 * Assembles the settings panel and keeps pointers to its controls in the window, so that other
 * code can bind or show them later. Just the close button and, when a restart window is passed in,
 * the restart button get handlers here.
 */
#include "game/scene/SettingWindowBuilder.h"

#include "engine/widgets/Image.h"
#include "game/scene/UiParts.h"

namespace {

// A green mark in the switch's corner, shown while the switch is on.
engine::Image& OnMark(engine::Button& button, const char* name) {
  engine::GameObject& mark = button.Owner().AddChild(name);
  mark.SetRect(220, 30, 60, 60);
  auto& image = mark.AddComponent<engine::Image>();
  image.color = {0.2f, 0.8f, 0.3f, 1};
  // The mark lies on top of the switch, so it is kept out of hit testing and a press on it still
  // reaches the button below.
  image.raycastTarget = false;
  return image;
}

}  // namespace

UI::SettingWindow& SettingWindowBuilder::Build(engine::GameObject& canvas, UI::RestartWindow* restartWindow) {
  auto& window = UiParts::LayeredWindow<UI::SettingWindow>(canvas, "SettingWindow", {140, 460, 800, 1000});
  engine::GameObject& panel = window.Owner();
  UiParts::Label(panel, "title", "设置", {0, 40, 800, 90}, 52);
  window.bgmBtn = &UiParts::CaptionedButton(panel, "bgmBtn", "音乐", {90, 180, 300, 120});
  window.effBtn = &UiParts::CaptionedButton(panel, "effBtn", "音效", {410, 180, 300, 120});
  window.bgmOn = &OnMark(*window.bgmBtn, "bgmOn");
  window.effOn = &OnMark(*window.effBtn, "effOn");
  window.excBtn = &UiParts::CaptionedButton(panel, "excBtn", "兑换码", {150, 360, 500, 110});
  window.restartSaveBtn = &UiParts::CaptionedButton(panel, "restartSaveBtn", "重新开始", {150, 510, 500, 110});
  window.mandatoryBackBtn = &UiParts::CaptionedButton(panel, "mandatoryBackBtn", "强制返回小镇", {150, 660, 500, 110});
  UiParts::CaptionedButton(panel, "closeBtn", "关闭", {250, 840, 300, 110}).AddListener([&window] { window.Close(); });
  // The pointer is captured by value, since the parameter itself is gone once Build returns. With
  // null the button has no handler from here.
  if (restartWindow) window.restartSaveBtn->AddListener([restartWindow] { restartWindow->Open(); });
  window.restartSaveBtn->Owner().SetActive(false);
  window.mandatoryBackBtn->Owner().SetActive(false);
  UiParts::StartHiddenWithLayer(window);
  return window;
}
