/*
 * Fills a new log card with the state's text and wires its option buttons, whose handlers later
 * carry the story on through events prepared on entry.
 */
#include "game/story/Abyss/显示新的对话框.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "game/abyss/Abyss.h"
#include "game/abyss/AbyssMsgCard.h"

namespace Fsm::Abyss {

void 显示新的对话框::OnEnter() {
  UI::Abyss& screen = Screen();
  UI::AbyssMsgCard* card = screen.LastMsgCard();
  if (!card) throw std::runtime_error("the expedition screen has no message log");
  card->SetText(StateDescription());
  // Without an option list the card only shows its text, and no event is sent from here.
  if (!选项) return;
  const bool lone = 选项->size() == 1 && (*选项)[0].按钮文本.empty();
  // All buttons share this flag, and it sits on the heap because the handlers outlive OnEnter.
  // With two options, pressing the second also spends the first.
  auto answered = std::make_shared<bool>(false);
  engine::Ref<UI::Abyss> screenRef = &screen;
  engine::Ref<UI::AbyssMsgCard> cardRef = card;
  for (std::size_t i = 0; i < 选项->size(); ++i) {
    const 对话按钮组& option = (*选项)[i];
    engine::Button* button = card->SetButton(static_cast<int>(i), lone ? "继续" : option.按钮文本);
    if (!button) continue;
    auto send = Later(option.触发事件);
    button->AddListener(OnePress(answered, send, [screenRef, cardRef, send, lone] {
      if (cardRef) cardRef->CloseAllButton();
      // The curse step comes before the send here, while the special-event window runs it after.
      if (!lone) CurseStep(screenRef);
      ClickSound();
      send.Send();
    }));
  }
}

}  // namespace Fsm::Abyss
