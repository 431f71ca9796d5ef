/*
 * Hands the whole list to the screen in one call.
 */
#include "game/story/Abyss/给予物品到深渊背包.h"

#include "game/abyss/Abyss.h"

namespace Fsm::Abyss {

void 给予物品到深渊背包::OnEnter() {
  Screen().PushItems(物品组);
}

}  // namespace Fsm::Abyss
