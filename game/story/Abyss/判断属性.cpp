/*
 * Picks the value to test, from the save for money or from the battle unit otherwise, and leaves
 * the comparison and its event to the inherited Compare.
 */
#include "game/story/Abyss/判断属性.h"

#include <cmath>
#include <cstdint>

#include "game/battle/BattleAttrFsmPoint.h"
#include "game/battle/Display.h"
#include "game/state/GameSavePlayer.h"

namespace Fsm::Abyss {

void 判断属性::OnEnter() {
  if (!Protagonist()) return Branch(false);
  // Money is handled before UnitAttr because it lives in the save, not on the unit.
  if (属性 == static_cast<std::int32_t>(Battle::BattleAttrFsmPoint::金币))
    return Compare(Data::GameSave::Player::GetMoney());
  const auto attr = UnitAttr();
  if (!attr) return Branch(false);
  // Truncation drops the fraction before comparing, so 12.9 counts as 12.
  Compare(std::trunc(Battle::Display::GetPlayer().Get(*attr)));
}

}  // namespace Fsm::Abyss
