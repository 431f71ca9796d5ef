/*
 * Shows the two bottom buttons, clears their old handlers and binds each to its own event, with
 * one shared flag so that a single press answers for both.
 */
#include "game/story/Abyss/设置底部所有按钮状态.h"

#include <memory>

#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "game/abyss/Abyss.h"

namespace Fsm::Abyss {

void 设置底部所有按钮状态::OnEnter() {
  UI::Abyss& screen = Screen();
  screen.SetBottomBtn(是否显示);
  engine::Ref<engine::Button> centre = screen.bottomBtnCenter;
  engine::Ref<engine::Button> right = screen.bottomBtnRight;
  // Old handlers go first, otherwise those of an earlier state would stay and fire beside the new
  // ones.
  if (centre) centre->RemoveAllListeners();
  if (right) right->RemoveAllListeners();
  auto answered = std::make_shared<bool>(false);
  engine::Ref<UI::Abyss> screenRef = &screen;
  auto bind = [&](const engine::Ref<engine::Button>& button, const std::optional<std::string>& event) {
    // A button without an event was already cleared above, so it may be visible yet do nothing.
    if (!button || !event) return;
    auto send = Later(*event);
    button->AddListener(OnePress(answered, send, [screenRef, centre, right, send] {
      // Both buttons are unbound before the event is sent, because the next state may bind them
      // afresh and clearing later would remove its handlers.
      if (centre) centre->RemoveAllListeners();
      if (right) right->RemoveAllListeners();
      ClickSound();
      send.Send();
      CurseStep(screenRef);
    }));
  };
  bind(right, 探索周围事件);
  bind(centre, 继续探索事件);
  screen.CloseLastMsgCardButton();
}

}  // namespace Fsm::Abyss
