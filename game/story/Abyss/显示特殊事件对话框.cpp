#include "game/story/Abyss/显示特殊事件对话框.h"

namespace Fsm::Abyss {

void 显示特殊事件对话框::OnEnter() {}

}  // namespace Fsm::Abyss
