#pragma once
#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/state/EquipClass.h"
#include "game/state/GameSave.h"

namespace Data {

// The partners: favour by partner id (0 to 900), the exploring team in joining order, and each
// partner's equipment slots, with the rules of favour and of the team. A partner id becomes known
// on the first read or change of its favour.
class GameSave::Partner {
 public:
  Partner() = delete;

  // Favour from which a partner can join the exploring team; below it a member leaves.
  static constexpr int TeamFavour = 100;
  // Talent: a partner not yet known starts at 90 favour when first read.
  static constexpr int StartFavourTalent = 1009;
  static constexpr int StartFavour = 90;
  // Talent: the exploring team takes a second partner.
  static constexpr int SecondMemberTalent = 1014;

  static void LoadAll();
  static void SaveAll();
  static void Reset();
  static void ClearForTests() { Reset(); }

  // The favour; a partner not yet known is first recorded with 90 (talent 1009) or 0.
  static int GetPartner(int id);
  // Favour + add, at most MaxPartnerFav (a partner not yet known: add, at most the cap); then gives
  // a partner without slots four empty ones.
  static void AddPartner(int id, int add);
  // The favour set with no limit.
  static void SetPartner(int id, int add);
  // Favour - del, at least 0 (a partner not yet known: nothing); below 100 it leaves the team.
  static void DelPartner(int id, int del);
  // Joins the exploring team when the favour is at least 100, the team is not full (1 member, 2
  // with talent 1014) and id is not in it.
  static bool FigureTeamUp(int id);
  static bool FigureTeamDown(int id);
  static bool FigureInTheTeam(int id);
  static const std::vector<int>& FigureTeam() { return _team; }
  // The partner's slots; a partner without a record gets four empty slots, recorded.
  static std::shared_ptr<EquipClass> GetFigureEquipClass(int id);

 private:
  static engine::OrderedMap<int, int> _partnerESData;
  static std::vector<int> _team;
  static engine::OrderedMap<int, std::shared_ptr<EquipClass>> _equip;
};

}  // namespace Data
