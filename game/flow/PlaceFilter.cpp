/*
 * Decides from the talent table, the run count and the current day whether a story row is visible,
 * and finds the role and portrait for person rows. It keeps no state, so each answer follows the
 * player's data at the moment of the call.
 */
#include "game/flow/PlaceFilter.h"

#include <climits>
#include <exception>

#include "engine/log/Log.h"

#include "game/data/JsReader.h"
#include "game/state/GameSavePlayer.h"

bool PlaceFilter::Shows(const Data::PlaceData::Place& row) {
  return UnlockPasses(row.Unlock) && DayPasses(row.Day, Data::GameSave::Player::Day);
}

bool PlaceFilter::UnlockPasses(int unlock) {
  using Player = Data::GameSave::Player;
  if (unlock == INT_MIN) return true;
  // Talents are looked up before the sign is read, so an id in the talent table is never taken for
  // a run count.
  if (Sys::JsReader::TalentTableList.Contains(unlock)) return Player::HasTalentAndTrue(unlock);
  const long long runs = Player::GetReSpawn();
  // With -3 the row shows from 3 runs on; with 3 it shows at exactly 3.
  if (unlock < 0) return runs >= -static_cast<long long>(unlock);
  if (unlock > 0) return runs == unlock;
  return true;
}

bool PlaceFilter::DayPasses(const std::vector<int>& days, int day) {
  if (days.size() == 1) {
    // Widened so that negating even the smallest int cannot overflow. A value of -5 passes on day
    // 5 and later.
    const long long v = days[0];
    return v < 0 ? day >= -v : day == v;
  }
  if (days.size() == 2) return days[0] <= day && day <= days[1];
  return true;
}

const Data::RoleData::Figure* PlaceFilter::Person(int key, const Data::PlaceData::Place& row) {
  const auto* role = Sys::JsReader::RoleFigureList.Find(row.Figure);
  if (!role) engine::Log::Error("[GM] 地点行 {0} ({1}) 的人物 {2} 不在角色表中", key, row.Name, row.Figure);
  return role;
}

void PlaceFilter::SetTownPortrait(engine::Image& image, const Data::RoleData::Figure& role) {
  try {
    image.SetSprite("UI/Character/role_figure/town/" + role.Icon);
  } catch (const std::exception&) {
    engine::Log::Warning("[GM] 人物头像 UI/Character/role_figure/town/{0}.png 读入错误", role.Icon);
  }
}
