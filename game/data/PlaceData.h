#pragma once
#include <climits>
#include <string>
#include <vector>

// The story cards of the town's districts.
namespace Data::PlaceData {

// One story card of a district, keyed by its row Key inside the district.
struct Place {
  // The card's title; a card named like a role is that role's person card.
  std::string Name;
  std::string Context;
  // The unlock rule's value (a talent id or a run count); INT_MIN when the row has none.
  int Unlock = INT_MIN;
  // The day rule: one value or a range; empty when the row has none.
  std::vector<int> Day;
  // The story template's path inside the district's folder.
  std::string Path;
  // The role id of a person card, 0 for a building card.
  int Figure = 0;
};

// A card name with its role id.
struct Class {
  std::string Name;
  int Figure = 0;
};

}  // namespace Data::PlaceData
