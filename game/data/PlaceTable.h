#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/data/SenceType.h"

namespace Data {

// A town scene or person row of the old-format scene table ("Json/place/npc"), keyed by its Key:
// the name and description the town message log shows, the scene it belongs to and its person.
struct PlaceTable {
  std::string Name;
  SenceType Type = SenceType::NPC;
  // The old-format scene (town district) of the row, such as 1000.
  int SenceID = -1;
  std::string Content;
  // The role id of the person, 0 when none.
  int Figure = 0;
  // The unlock rule; none when the row gives none.
  std::optional<std::vector<int>> Unlock;
};

}  // namespace Data
