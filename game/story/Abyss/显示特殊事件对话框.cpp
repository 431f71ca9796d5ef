/*
 * Fills the screen's special window with text and options, wires each button to an event prepared
 * on entry, and opens it last, when everything is in place.
 */
#include "game/story/Abyss/显示特殊事件对话框.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "game/abyss/Abyss.h"
#include "game/abyss/AbyssSpecialWindow.h"

namespace Fsm::Abyss {

void 显示特殊事件对话框::OnEnter() {
  UI::Abyss& screen = Screen();
  UI::AbyssSpecialWindow* window = screen.abyssSpecialWindow.Get();
  if (!window) throw std::runtime_error("the expedition screen has no special-event window");
  window->SetText(StateDescription());
  // One flag for the whole window, kept alive by the handlers that share it, so a press on one
  // option also spends the others.
  auto answered = std::make_shared<bool>(false);
  engine::Ref<UI::Abyss> screenRef = &screen;
  engine::Ref<UI::AbyssSpecialWindow> windowRef = window;
  if (选项) {
    for (std::size_t i = 0; i < 选项->size(); ++i) {
      const 对话按钮组& option = (*选项)[i];
      engine::Button* button =
          window->SetButton(static_cast<int>(i), option.按钮文本.empty() ? "点击继续" : option.按钮文本);
      // An option the window has no button for is skipped, and its event cannot be chosen.
      if (!button) continue;
      auto send = Later(option.触发事件);
      button->AddListener(OnePress(answered, send, [screenRef, windowRef, send] {
        ClickSound();
        // The result of Close is dropped on purpose: the event goes out without waiting for the
        // window.
        if (windowRef) (void)windowRef->Close();
        send.Send();
        CurseStep(screenRef);
      }));
    }
  }
  // Opens even when there are no options, showing the text alone.
  window->Open();
}

}  // namespace Fsm::Abyss
