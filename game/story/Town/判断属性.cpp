#include "game/story/Town/判断属性.h"

#include <string>

#include "engine/log/Log.h"
#include "game/battle/BattleAttr.h"
#include "game/battle/BattleAttrFsmPoint.h"
#include "game/battle/Display.h"
#include "game/state/GameSavePlayer.h"

namespace Fsm::Town {

void 判断属性::OnEnter() {
  if (人物 != static_cast<std::int32_t>(EnumGroup::Character::星云)) {
    engine::Log::Warning("警告暂不支持主角以外的人物");
    return Branch(false);
  }
  if (属性 == static_cast<std::int32_t>(Battle::BattleAttrFsmPoint::体力)) return Compare(Data::GameSave::Player::Energy);
  const auto attr = EnumGroup::FromNumber<Battle::BattleAttr>(属性);
  if (!attr || *attr == Battle::BattleAttr{}) {
    std::string name(EnumGroup::NameOf(static_cast<Battle::BattleAttrFsmPoint>(属性)));
    engine::Log::Warning("警告 {} 属性不存在", name.empty() ? std::to_string(属性) : name);
    return Branch(false);
  }
  Compare(Battle::Display::GetPlayer().Get(*attr));
}

}  // namespace Fsm::Town
