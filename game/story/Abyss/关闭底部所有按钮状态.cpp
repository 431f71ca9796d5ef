/*
 * Hands the hiding to the expedition screen and sends no event.
 */
#include "game/story/Abyss/关闭底部所有按钮状态.h"

#include "game/abyss/Abyss.h"

namespace Fsm::Abyss {

void 关闭底部所有按钮状态::OnEnter() {
  Screen().SetBottomBtnClose();
}

}  // namespace Fsm::Abyss
