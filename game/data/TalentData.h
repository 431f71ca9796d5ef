#pragma once
#include <string>

// The talents of the talent table and the talent entries of the run-start draw.
namespace Data::TalentData {

// One talent, keyed by talent id; Quality is its tier, 1 to 4.
struct Table {
  std::string Name;
  int Quality = 0;
  std::string Description;
};

// One talent offered at the run start, and whether the player picked it.
struct Index {
  Table table;
  bool IsActive = false;
};

// A talent id with its picked flag.
struct Save {
  int ID = 0;
  bool IsActive = false;
};

}  // namespace Data::TalentData
