/*
 * Builds the gift-code window, whose buttons call its Process and Close, and hooks its Open to a
 * button of the settings window.
 */
#include "game/scene/ExchangeCodeWindowBuilder.h"

#include "engine/widgets/Image.h"
#include "game/scene/UiParts.h"

UI::ExchangeCodeWindow& ExchangeCodeWindowBuilder::Build(engine::GameObject& canvas, UI::SettingWindow& settings) {
  auto& window = UiParts::LayeredWindow<UI::ExchangeCodeWindow>(canvas, "ExchangeCodeWindow", {140, 660, 800, 600});
  engine::GameObject& panel = window.Owner();
  UiParts::Label(panel, "title", "兑换码", {0, 30, 800, 90}, 52);
  engine::GameObject& field = panel.AddChild("inputField");
  field.SetRect(80, 170, 640, 120);
  field.AddComponent<engine::Image>().color = {0.95f, 0.95f, 0.95f, 1};
  window.inputField = &field.AddComponent<engine::InputField>();
  window.inputField->placeholder = "请输入兑换码";
  UiParts::CaptionedButton(panel, "processBtn", "兑换", {80, 400, 300, 110}).AddListener([&window] { window.Process(); });
  UiParts::CaptionedButton(panel, "closeBtn", "关闭", {420, 400, 300, 110}).AddListener([&window] { window.Close(); });
  // The settings window must already have its button when this runs, since the binding is made
  // once. Without the button, the window is still built, but nothing here opens it.
  if (settings.excBtn) settings.excBtn->AddListener([&window] { window.Open(); });
  UiParts::StartHiddenWithLayer(window);
  return window;
}
