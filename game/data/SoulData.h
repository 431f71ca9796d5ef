#pragma once

namespace Data::SoulData {

// Soul consumption per level and soul gain. Part of the data vocabulary; no table is loaded into
// them.
struct SoulConsumeTable {
  int Level = 0;
  int Consume = 0;
};

struct SoulGetTable {
  int GoPower = 0;
  int DeepDel = 0;
};

}  // namespace Data::SoulData
