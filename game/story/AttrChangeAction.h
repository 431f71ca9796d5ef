#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "game/battle/BattleAttr.h"

#include "game/story/TownAction.h"

// Raises or lowers one attribute of the protagonist (人物 100; any other character changes
// nothing): energy (体力) directly and without bounds, any other attribute through the run's event
// points with a coloured line queued for the next dialogue. The status panels are refreshed always.
class AttrChangeAction : public TownAction {
 public:
  std::int32_t 人物 = 0;
  std::int32_t 属性 = 0;

 public:
  // The saved side of a change of any attribute but energy, shared with the abyss's changes: the
  // run's event points raised or lowered (they hold only the primaries); the attribute (none for a
  // number that is no attribute) and its display name.
  static std::pair<Battle::BattleAttr, std::string> ChangeSaved(std::int32_t attr, std::int32_t amount, bool raise);

 protected:
  void Change(std::int32_t amount, bool raise);
};
