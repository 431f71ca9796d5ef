#include "game/story/Abyss/获取成就.h"

namespace Fsm::Abyss {

void 获取成就::OnEnter() {}

}  // namespace Fsm::Abyss
