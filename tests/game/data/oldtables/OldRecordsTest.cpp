// Records no loader fills: the editor row's change notification, the town plot table and the abyss
// story events' option fields.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/AbyssData.h"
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

// The three abyss story events hold their options as the town story event does: none when made,
// and an empty list is a value, told apart from none.
template <class Record>
class AbyssEventOptions : public ::testing::Test {};
using AbyssEvents = ::testing::Types<Data::AbyssData::LayerTable, Data::AbyssData::RandomTable,
                                     Data::AbyssData::SpurTable>;
TYPED_TEST_SUITE(AbyssEventOptions, AbyssEvents);

TYPED_TEST(AbyssEventOptions, AreNoneWhenMadeAndHoldAnEmptyListAsAValue) {
  static_assert(std::is_same_v<decltype(TypeParam::SelectStr), std::optional<std::vector<std::string>>>);
  static_assert(std::is_same_v<decltype(TypeParam::SelectEvent), std::optional<std::vector<int>>>);
  static_assert(std::is_same_v<decltype(TypeParam::SelectType), std::optional<std::vector<int>>>);
  static_assert(std::is_same_v<decltype(TypeParam::SelectGive), std::optional<std::vector<std::vector<int>>>>);
  TypeParam record;
  EXPECT_FALSE(record.SelectStr.has_value());
  EXPECT_FALSE(record.SelectEvent.has_value());
  EXPECT_FALSE(record.SelectType.has_value());
  EXPECT_FALSE(record.SelectGive.has_value());
  record.SelectStr = std::vector<std::string>{};
  EXPECT_TRUE(record.SelectStr.has_value());
}

TEST(AbyssEventOptions, TheLayerAndSpurRandomEventsAreNoneWhenMade) {
  static_assert(std::is_same_v<decltype(Data::AbyssData::LayerTable::RandomEvent),
                               decltype(Data::TownSenceEvent::RandomEvent)>);
  static_assert(std::is_same_v<decltype(Data::AbyssData::SpurTable::RandomEvent),
                               decltype(Data::TownSenceEvent::RandomEvent)>);
  EXPECT_FALSE(Data::AbyssData::LayerTable{}.RandomEvent.has_value());
  EXPECT_FALSE(Data::AbyssData::SpurTable{}.RandomEvent.has_value());
}

}  // namespace
