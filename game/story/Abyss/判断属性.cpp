#include "game/story/Abyss/判断属性.h"

namespace Fsm::Abyss {

void 判断属性::OnEnter() {}

}  // namespace Fsm::Abyss
