#include "game/ui/ExceptionWindow.h"

#include "engine/tasks/Wait.h"
#include "game/ui/WindowForms.h"

namespace UI {

void ExceptionWindow::PushExp(const std::string& error) {
  _expQueue.push(error);
  Open();
}

engine::Routine ExceptionWindow::Open() {
  // The text on screen stays until the player closes it; that close shows the next one.
  if (_phase != Phase::Idle) co_return;
  if (closeBtn) closeBtn->interactable = false;
  if (_expQueue.empty()) co_return;
  _phase = Phase::Opening;
  engine::GameObject& self = Owner();
  WindowForms::TakeInput(self, true);
  if (overLayer) WindowForms::TakeInput(*overLayer, true);
  std::string next = std::move(_expQueue.front());
  _expQueue.pop();
  if (text) text->text = "正在获取错误信息...";
  WindowForms::ActivateIfInactive(self);
  WindowForms::Play(self, "FadeIn");
  if (overLayer) {
    WindowForms::ActivateIfInactive(*overLayer);
    WindowForms::Play(*overLayer, "FadeIn");
  }
  co_await engine::Delay(300);
  if (text) text->text = next;
  co_await engine::Delay(100);
  if (closeBtn) closeBtn->interactable = true;
  _phase = Phase::Shown;
}

engine::Routine ExceptionWindow::Close() {
  // Only a text that has been shown in full can be closed, and only once.
  if (_phase != Phase::Shown) co_return;
  _phase = Phase::Closing;
  engine::GameObject& self = Owner();
  if (self.ActiveInHierarchy()) WindowForms::Play(self, "FadeOut");
  if (overLayer && overLayer->ActiveInHierarchy()) WindowForms::Play(*overLayer, "FadeOut");
  co_await engine::Delay(100);
  WindowForms::TakeInput(self, false);
  if (overLayer) WindowForms::TakeInput(*overLayer, false);
  _phase = Phase::Idle;
  if (!_expQueue.empty()) Open();
}

}  // namespace UI
