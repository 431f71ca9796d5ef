#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Data {

// One town story event of an old-format event file ("Json/Town/Residential" and the others): its
// text, the scene row it happens at and the data of its follow-ups and options. The list fields
// are none when the row has no such cell.
struct TownSenceEvent {
  // The Key of its scene row (Data::PlaceTable).
  int PlaceID = 0;
  std::string Content;
  // Empty when the row has no NextEvent cell, none when it holds null.
  std::optional<std::string> NextEvent;
  std::optional<std::vector<int>> RandomRunCount;
  std::optional<std::vector<std::vector<int>>> RandomEvent;
  std::optional<std::vector<std::string>> SelectStr;
  std::optional<std::vector<int>> SelectEvent;
  std::optional<std::vector<int>> SelectType;
  std::optional<std::vector<std::vector<int>>> SelectGive;
};

}  // namespace Data
