#pragma once
#include <cstdint>

#include "game/story/AbyssAction.h"

// Raises or lowers one attribute of the protagonist from an abyss story (人物 100; any other
// character changes nothing): energy (体力) directly and silently; any other attribute through the
// run's saved points (which hold only the primaries), with a coloured card in the log, the same
// amount on the battle engine's protagonist unit, the six attribute labels and the status refreshed
// (so a test right after reads the new value).
class AbyssAttrChangeAction : public AbyssAction {
 public:
  std::int32_t 人物 = 0;
  std::int32_t 属性 = 0;

 protected:
  void Change(std::int32_t amount, bool raise);
};
