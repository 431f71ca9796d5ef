/*
 * Builds player-side units from the protagonist's EventPoint, with Player as the one shared unit.
 * Primaries must be stored before SetDerived runs, because it reads them back from the unit it
 * fills. GetFriend follows the same path on a local unit and leaves Player untouched.
 */
#include "game/battle/Display.h"

#include <cmath>

#include "engine/log/Log.h"
#include "game/battle/Base.h"
#include "game/battle/Calculate.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/state/GameSavePlayer.h"

namespace Battle {

using A = BattleAttr;

Figure Display::Player;

Figure Display::GetPlayer() { return Player.Copy(); }

double Display::GetPlayerPoint(BattleAttr attr) { return std::floor(Player.Get(attr)); }

void Display::SetPlayerPoint(BattleAttr attr, double value) { Player.Set({attr, value}); }

void Display::SetPlayerPoint(const AttrKV& kv) { Player.Set(kv); }

void Display::SetDerived(Figure& unit, int figureID) {
  // Reads the values as Set stored them, so a primary of 0 points enters the formulas as 1.
  auto primary = [&unit](BattleAttr attr) { return Calculate::ToInt(std::floor(unit.Get(attr))); };
  for (const AttrKV& kv : Calculate::DeriveAll(primary, figureID)) unit.Set(kv);
}

void Display::RefPlayer() {
  const auto& points = Data::GameSave::Player::EventPoint;
  for (BattleAttr attr : Base::MainAttr) Player.Set({attr, static_cast<double>(points.Get(attr))});
  SetDerived(Player, 100);
}

Figure Display::GetFriend(int id) {
  const auto& points = Data::GameSave::Player::EventPoint;
  const Data::RoleData::Figure* row = Sys::JsReader::RoleFigureList.Find(id);
  if (row == nullptr) engine::Log::Error("[{}] 角色表没有角色{}, 同伴属性按系数0计算", Calculate::LOGTag, id);
  Figure unit;
  const double charm = points.Get(A::CH);
  unit.Set({A::CH, charm});
  for (BattleAttr attr : Data::GlobalData::EquipAttrs) {
    double coefficient = row ? row->Data.Get(attr) : 0;
    // The sum is floored once, after both parts are added: 15 points, coefficient 0.3 and charm 10
    // give 7.5 + 3 = 10.5, stored as 10.
    unit.Set({attr, static_cast<double>(Calculate::ToInt(std::floor(points.Get(attr) * 0.5 + coefficient * charm)))});
  }
  SetDerived(unit, id);
  return unit;
}

}  // namespace Battle
