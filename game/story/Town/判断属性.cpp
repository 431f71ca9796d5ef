/*
 * Picks the number to compare, from the save or from the player's unit; a failed guard branches to
 * false.
 */
#include "game/story/Town/判断属性.h"

#include <string>

#include "engine/log/Log.h"
#include "game/battle/BattleAttr.h"
#include "game/battle/BattleAttrFsmPoint.h"
#include "game/battle/Display.h"
#include "game/state/GameSavePlayer.h"

namespace Fsm::Town {

void 判断属性::OnEnter() {
  if (!Protagonist()) return Branch(false);
  // Tested before UnitAttr because energy is read from the save, not from the unit.
  if (属性 == static_cast<std::int32_t>(Battle::BattleAttrFsmPoint::体力)) return Compare(Data::GameSave::Player::Energy);
  const auto attr = UnitAttr();
  if (!attr) return Branch(false);
  Compare(Battle::Display::GetPlayer().Get(*attr));
}

bool 判断属性::Protagonist() const {
  if (人物 == static_cast<std::int32_t>(EnumGroup::Character::星云)) return true;
  engine::Log::Warning("警告暂不支持主角以外的人物");
  return false;
}

std::optional<Battle::BattleAttr> 判断属性::UnitAttr() const {
  const auto attr = EnumGroup::FromNumber<Battle::BattleAttr>(属性);
  // The zero member counts as no attribute, like a number outside BattleAttr.
  if (attr && *attr != Battle::BattleAttr{}) return attr;
  // Named through BattleAttrFsmPoint, the enumeration registered for templates.
  std::string name(EnumGroup::NameOf(static_cast<Battle::BattleAttrFsmPoint>(属性)));
  engine::Log::Warning("警告 {} 属性不存在", name.empty() ? std::to_string(属性) : name);
  return std::nullopt;
}

}  // namespace Fsm::Town
