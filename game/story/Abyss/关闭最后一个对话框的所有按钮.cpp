/*
 * Delegates to the screen, which picks out the newest card itself.
 */
#include "game/story/Abyss/关闭最后一个对话框的所有按钮.h"

#include "game/abyss/Abyss.h"

namespace Fsm::Abyss {

void 关闭最后一个对话框的所有按钮::OnEnter() {
  Screen().CloseLastMsgCardButton();
}

}  // namespace Fsm::Abyss
