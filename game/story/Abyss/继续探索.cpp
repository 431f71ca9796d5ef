/*
 * Sends nothing on entry; assigning NextEvent replaces whatever continue was parked before.
 */
#include "game/story/Abyss/继续探索.h"

#include "game/abyss/Abyss.h"

namespace Fsm::Abyss {

void 继续探索::OnEnter() {
  Screen().NextEvent = [send = Later(继续的事件)] { send.Send(); };
}

}  // namespace Fsm::Abyss
