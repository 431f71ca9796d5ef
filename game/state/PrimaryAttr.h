#pragma once
#include "engine/save/SaveRecord.h"
#include "game/battle/BattleAttr.h"

namespace Data {

// The six primary attributes (PH 2000 to FC 2005) as members of the two attribute records, which
// both name them PH, CP, AGI, CH, PR, FC.
class PrimaryAttr {
 public:
  PrimaryAttr() = delete;

  static bool Is(Battle::BattleAttr attr) {
    return attr >= Battle::BattleAttr::PH && attr <= Battle::BattleAttr::FC;
  }

  // The record's member for a primary attribute; null for any other attribute.
  template <class Record>
  static auto Member(Record& record, Battle::BattleAttr attr) -> decltype(&record.PH) {
    switch (attr) {
      case Battle::BattleAttr::PH: return &record.PH;
      case Battle::BattleAttr::CP: return &record.CP;
      case Battle::BattleAttr::AGI: return &record.AGI;
      case Battle::BattleAttr::CH: return &record.CH;
      case Battle::BattleAttr::PR: return &record.PR;
      case Battle::BattleAttr::FC: return &record.FC;
      default: return nullptr;
    }
  }

  // The save form of either record: the six members under their names.
  template <class Record>
  static constexpr auto SaveFields() {
    using R = Record;
    return engine::SaveRecord{engine::SaveField{"PH", &R::PH}, engine::SaveField{"CP", &R::CP},
                              engine::SaveField{"AGI", &R::AGI}, engine::SaveField{"CH", &R::CH},
                              engine::SaveField{"PR", &R::PR},   engine::SaveField{"FC", &R::FC}};
  }
};

}  // namespace Data
