// Records no loader fills: the editor row's change notification and the town plot table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/PlotTown.h"
#include "game/data/TownNpc.h"

namespace {

TEST(TownNpc, ASetterTellsTheHandlerOnceAndOnlyForANewValue) {
  BoxType::TownNpc npc;
  std::vector<std::string> seen;
  npc.SetValueChanged([&](BoxType::BoxRow& row) { seen.push_back(static_cast<BoxType::TownNpc&>(row).名字()); });
  npc.名字("铁匠");
  npc.名字("铁匠");
  npc.解锁条件(BoxType::TownNpc::解锁条件枚举::开始即解锁);  // already so
  npc.解锁条件值(3);
  EXPECT_EQ(seen, (std::vector<std::string>{"铁匠", "铁匠"}));  // the new value is stored before the call
  EXPECT_EQ(npc.解锁条件值(), 3);
}

TEST(PlotTown, TheResidentialTableHoldsTheStreet) {
  EXPECT_EQ(Data::PlotData::Town::Residential.Size(), 1u);
  EXPECT_EQ(Data::PlotData::Town::Residential.At(1001), "街道");
  EXPECT_EQ(Data::PlotData::Town::Path, "Plot\\Town");
}

}  // namespace
