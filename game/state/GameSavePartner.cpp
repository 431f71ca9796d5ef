/*
 * Keeps the partners' favour, team and equipment slots in three containers and the rules that link
 * them. Favour drives the rest: joining the team reads it through GetPartner, and DelPartner
 * removes a member whose favour has dropped too far. Equipment is independent of the team, so a
 * partner who leaves keeps the slots.
 */
#include "game/state/GameSavePartner.h"

#include <algorithm>

#include "game/data/GlobalData.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/IntRange.h"

namespace Data {

engine::OrderedMap<int, int> GameSave::Partner::_partnerESData;
std::vector<int> GameSave::Partner::_team;
engine::OrderedMap<int, std::shared_ptr<EquipClass>> GameSave::Partner::_equip;

namespace {

// Callers form the sum in long long, so it cannot overflow before the cap is applied.
int Capped(long long favour) { return IntRange::Clamp(std::min<long long>(favour, GlobalData::MaxPartnerFav)); }

}  // namespace

void GameSave::Partner::LoadAll() {
  _partnerESData = Load("Partner.PartnerESData", engine::OrderedMap<int, int>{});
  _team = Load("Partner.Team", std::vector<int>{});
  _equip = Load("Partner.Equip", _equip);
}

void GameSave::Partner::SaveAll() {
  Save("Partner.PartnerESData", _partnerESData);
  Save("Partner.Team", _team);
  Save("Partner.Equip", _equip);
}

void GameSave::Partner::Reset() {
  _partnerESData.Clear();
  _team.clear();
  _equip.Clear();
}

int GameSave::Partner::GetPartner(int id) {
  if (const int* favour = _partnerESData.Find(id)) return *favour;
  // The talent counts only at the first read; the recorded number no longer follows later talent
  // changes.
  int start = Player::HasTalentAndTrue(StartFavourTalent) ? StartFavour : 0;
  _partnerESData.Set(id, start);
  return start;
}

void GameSave::Partner::AddPartner(int id, int add) {
  const int* favour = _partnerESData.Find(id);
  // Looks the favour up directly, not through GetPartner: an unknown partner given 30 ends at 30
  // even with the talent, not at 120.
  _partnerESData.Set(id, Capped((favour ? static_cast<long long>(*favour) : 0LL) + add));
  GetFigureEquipClass(id);
}

void GameSave::Partner::SetPartner(int id, int add) { _partnerESData.Set(id, add); }

void GameSave::Partner::DelPartner(int id, int del) {
  int* favour = _partnerESData.Find(id);
  if (favour == nullptr) return;
  *favour = IntRange::Clamp(std::max(0LL, static_cast<long long>(*favour) - del));
  // Favour 105 less 10 gives 95, so the partner leaves; for a partner outside the team the call
  // changes nothing.
  if (*favour < TeamFavour) FigureTeamDown(id);
}

bool GameSave::Partner::FigureTeamUp(int id) {
  // This test also records an unknown partner, with 0 or 90, both too low to join.
  if (GetPartner(id) < TeamFavour) return false;
  std::size_t fullSize = Player::HasTalentAndTrue(SecondMemberTalent) ? 2 : 1;
  if (_team.size() >= fullSize || FigureInTheTeam(id)) return false;
  _team.push_back(id);
  return true;
}

bool GameSave::Partner::FigureTeamDown(int id) {
  auto member = std::find(_team.begin(), _team.end(), id);
  if (member == _team.end()) return false;
  _team.erase(member);
  return true;
}

bool GameSave::Partner::FigureInTheTeam(int id) { return std::find(_team.begin(), _team.end(), id) != _team.end(); }

std::shared_ptr<EquipClass> GameSave::Partner::GetFigureEquipClass(int id) {
  if (std::shared_ptr<EquipClass>* slots = _equip.Find(id)) {
    // A recorded null counts as no record and is replaced, so the result is never null. The caller
    // shares the object with the map, and changes made through it are the partner's own.
    if (*slots) return *slots;
  }
  auto slots = std::make_shared<EquipClass>();
  _equip.Set(id, slots);
  return slots;
}

}  // namespace Data
