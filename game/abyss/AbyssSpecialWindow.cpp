/*
 * Fills an option window and runs it through opening and a timed close. SetText comes first,
 * because it hides the option buttons; SetButton then brings back one per choice, and Open shows
 * the window. Close is a coroutine that shares a counter of opens with Open, which is how it
 * notices a prompt that appeared while it was waiting.
 */
#include "game/abyss/AbyssSpecialWindow.h"

#include "engine/tasks/Wait.h"
#include "game/abyss/AbyssOptionList.h"
#include "game/abyss/AbyssSpecialSelectButton.h"
#include "game/ui/WindowForms.h"

namespace UI {

namespace {
using Options = AbyssOptionList<AbyssSpecialSelectButton>;
}

void AbyssSpecialWindow::SetText(const std::string& desc) {
  if (infoText) infoText->text = desc;
  if (buttonGroup) Options::HideAll(*buttonGroup, true);
}

engine::Button* AbyssSpecialWindow::SetButton(int index, const std::string& text) {
  if (!buttonGroup) return nullptr;
  engine::Button* button = Options::Take(*buttonGroup, index, "AbyssSpecialButton", text);
  if (button) button->interactable = true;
  return button;
}

void AbyssSpecialWindow::Open() {
  ++_opens;
  WindowForms::OpenStandard(Owner(), overLayer.Get());
}

engine::Task<bool> AbyssSpecialWindow::Close() {
  // Taken before the first wait. If it is 3 here and Open runs during the 200 ms, the counter
  // reads 4 and the rest of the close is dropped.
  const std::uint64_t opens = _opens;
  if (buttonGroup)
    for (std::size_t i = 0; i < buttonGroup->ChildCount(); ++i) {
      engine::GameObject& object = *buttonGroup->Child(i);
      auto* option = object.GetComponent<AbyssSpecialSelectButton>();
      // Blocks a second choice during the animation; SetButton turns the button on again.
      if (object.ActiveSelf() && option && option->selfBtn) option->selfBtn->interactable = false;
    }
  if (Owner().ActiveInHierarchy()) WindowForms::Play(Owner(), "Close");
  if (overLayer && overLayer->ActiveInHierarchy()) WindowForms::Play(*overLayer, "FadeOut");
  co_await engine::Delay(200);
  // Opened again meanwhile: the new prompt keeps its input.
  if (_opens != opens) co_return true;
  // Tested afresh, since the window may have been deactivated during the wait.
  if (Owner().ActiveInHierarchy()) WindowForms::TakeInput(Owner(), false);
  if (overLayer && overLayer->ActiveInHierarchy()) WindowForms::TakeInput(*overLayer, false);
  co_await engine::Delay(15);
  co_return true;
}

}  // namespace UI
