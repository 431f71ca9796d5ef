#pragma once
#include <span>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/battle/AttrKV.h"
#include "game/battle/BattleAttr.h"
#include "game/battle/Buff.h"

namespace Battle {

// What a battle unit is made of: three attribute maps (base values, what buffs add, and the derived
// output values the battle reads for role-table units), the character id and the buffs. Every map
// holds every attribute from the start; writes never add keys, so an identifier that is no member
// is ignored. Only its kinds, Figure and Enemy, are ever made.
class UnitClass {
 public:
  using AttrMap = engine::OrderedMap<BattleAttr, double>;

  // The character id: 100 the protagonist, 101 to 107 the partners; enemy units keep 0.
  int UnitID = 0;
  // The unit's buffs in the order they were added.
  std::vector<Buff> buffGroup;

  // Every attribute to 0 in all three maps.
  void Create();

  // The base value; 0 for an identifier that is no member.
  double Get(BattleAttr attr) const;
  // Stores max(value, 1) as the base value: a base value is never below 1.
  void Set(const AttrKV& kv);
  // Base plus buff value.
  double GetPoint(BattleAttr attr) const;
  // The value the battle uses: the output value for a unit whose UnitID is a role of the role
  // table, base plus buff for any other unit.
  double GetOut(BattleAttr attr) const;
  // Stores the output value as given.
  void SetOut(const AttrKV& kv);
  // Stores the output value, except that a negative primary attribute is stored as 1.
  void SetOut(BattleAttr attr, double value);
  // Every buff value to 0, then the given ones.
  void SetBuffPoint(const AttrMap& buffs);
  // The output values afresh: the primaries as base plus buff (a negative one as 1), then the
  // derived values from those primaries and the equipment that UnitID wears. The run values and
  // MaxHP stay 0; buffs on derived values do not count here.
  void RefOutPoint();
  // Counts one round off every buff that can run out and drops the spent ones.
  void NextRoundBuff();
  // The buff ids in buffGroup order.
  std::vector<int> GetBuffGroup() const;
  // Whether a buff of buffGroup has this id.
  bool HasBuff(int buffID) const;
  // Removes the first buff with this id; false when there is none.
  bool RemoveBuff(int buffID);

  // Set for each pair: how the table loaders fill a unit.
  void Init(const AttrMap& values);
  void Init(std::span<const AttrKV> values);
  void SetUnitID(int id) { UnitID = id; }

 protected:
  UnitClass();
  // A fresh unit of a kind whose base values are copied one by one, in code order, through Set.
  template <class Kind>
  Kind CopyAs() const {
    Kind copy;
    for (const auto& [attr, value] : _pointDir) copy.Set({attr, value});
    return copy;
  }

 private:
  AttrMap _pointDir;
  AttrMap _buffPointDir;
  AttrMap _outPointDir;
};

}  // namespace Battle
