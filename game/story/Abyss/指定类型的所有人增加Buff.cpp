/*
 * Casts 类别 to the engine's group type and leaves choosing members to the engine.
 */
#include "game/story/Abyss/指定类型的所有人增加Buff.h"

#include "game/battle/BattleManager.h"

namespace Fsm::Abyss {

void 指定类型的所有人增加Buff::OnEnter() {
  BattleEngine().AddAllUnitBuff(Buff, static_cast<EnumGroup::BuffObject>(类别));
}

}  // namespace Fsm::Abyss
