/*
 * Builds the error window with its text area and close button, and attaches the handler that is
 * given this window to work with.
 */
#include "game/scene/ExceptionWindowBuilder.h"

#include "game/scene/UiParts.h"
#include "game/ui/ExceptionHandler.h"

UI::ExceptionWindow& ExceptionWindowBuilder::Build(engine::GameObject& canvas) {
  auto& window = UiParts::LayeredWindow<UI::ExceptionWindow>(canvas, "ExceptionWindow", {90, 360, 900, 1200});
  engine::GameObject& panel = window.Owner();
  UiParts::Label(panel, "title", "错误信息", {0, 30, 900, 80}, 48);
  auto& text = UiParts::Label(panel, "text", "", {40, 130, 820, 880}, 30);
  text.align = engine::TextAlign::TopLeft;
  window.text = &text;
  window.closeBtn = &UiParts::CaptionedButton(panel, "closeBtn", "关闭", {300, 1050, 300, 110});
  window.closeBtn->AddListener([&window] { window.Close(); });
  // The handler lives on the window's own object, so the two share one lifetime and its reference
  // is set before the window is hidden.
  panel.AddComponent<Utils::ExceptionHandler>().exceptionWindow = &window;
  UiParts::StartHiddenWithLayer(window);
  return window;
}
