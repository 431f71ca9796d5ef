// The old-format tables: the loading driver, its loaders and their rules, over small fixture tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/JsonReader.h"
#include "tests/game/data/oldtables/OldTablesSupport.h"

namespace {

using Data::JsonReader;
using oldtables::KeysOf;
using oldtables::kW1;
using oldtables::kW2;
using oldtables::OldTablesTest;
using Ints = std::vector<int>;
using engine::LogType;

TEST_F(OldTablesTest, FourPayloadsFromFiveToTwentyWithTheWaitsBetween) {
  oldtables::Outcome out = Load("full");
  // An outcome can be done without a result: a load that failed is done too, with no result and
  // its message in error.
  ASSERT_TRUE(out.done) << out.error;
  EXPECT_EQ(out.result, true);
  const auto& seen = Payloads();
  ASSERT_EQ(seen.size(), 4u);
  const char* captions[] = {"初始化旧版游戏数据... (1/4)", "初始化旧版游戏数据... (2/4)", "初始化旧版游戏数据... (3/4)",
                            "初始化旧版游戏数据... (4/4)"};
  // 50 ms after the scene table; 6 town files; 7 numerical files, 50, 12 abyss files, 50; 50 at the end.
  const double atMs[] = {0, 50, 50 + 6 * 50 + 50, 400 + 7 * 50 + 50 + 12 * 50 + 50};
  // The sums come to 0, 50, 400 and 1450 ms: 50 + 300 + 50 gives the third, and 400 + 350 + 50 +
  // 600 + 50 the fourth.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(seen[i].caption, captions[i]);
    EXPECT_EQ(seen[i].percent, 5 * static_cast<int>(i + 1));
    // The tolerance of 30 ms is below a single wait of 50, so one wait too many or too few fails
    // the test.
    EXPECT_NEAR(seen[i].atMs, atMs[i], 30) << i;
  }
  // The last payload's 1450 ms and the closing wait of 50.
  EXPECT_NEAR(out.endMs, 1500, 30);
  EXPECT_TRUE(Logged(LogType::Error).empty());
}

TEST_F(OldTablesTest, SceneRowsKeepFileOrderTypesFiguresAndUnlocks) {
  ASSERT_EQ(Load("full").result, true);
  // KeysOf gives the keys in the table's own order, which here has to be the order of the rows in
  // the file.
  EXPECT_EQ(KeysOf(JsonReader::PlaceTable), (Ints{1001, 1002, 1101}));
  const Data::PlaceTable& shop = JsonReader::PlaceTable.At(1001);
  const Data::PlaceTable& partner = JsonReader::PlaceTable.At(1002);
  const Data::PlaceTable& smith = JsonReader::PlaceTable.At(1101);
  EXPECT_EQ(shop.Name, "杂货店老板");
  EXPECT_EQ(shop.Type, Data::SenceType::NPC);
  EXPECT_EQ(shop.SenceID, 1000);
  EXPECT_EQ(shop.Content, "街角的杂货店。");
  // The text "-1" gives no list at all, not an empty one and not a list holding -1.
  EXPECT_EQ(shop.Unlock, std::nullopt);  // "-1", after W2
  EXPECT_EQ(partner.Type, Data::SenceType::Partner);
  EXPECT_EQ(partner.Figure, 102);
  EXPECT_EQ(partner.Unlock, (Ints{1, 3}));
  EXPECT_EQ(smith.Figure, 0);
  EXPECT_EQ(smith.Unlock, std::nullopt);  // no cell, no warning
  // This table groups the scene rows by SenceID: 1001 and 1002 both have 1000, so that entry lists
  // the two in file order.
  EXPECT_EQ(KeysOf(JsonReader::SencePlace), (Ints{1000, 1100}));
  EXPECT_EQ(JsonReader::SencePlace.At(1000), (Ints{1001, 1002}));
  EXPECT_EQ(JsonReader::SencePlace.At(1100), (Ints{1101}));
  EXPECT_TRUE(sink->Contains(LogType::Warning, kW2 + "-1"));
}

TEST_F(OldTablesTest, TownEventFilesSkipBadRowsAndTrackFirstEvents) {
  ASSERT_EQ(Load("full").result, true);
  // Each of the four town event files has its own entry, so the same Key may be used in two files.
  EXPECT_EQ(KeysOf(JsonReader::TownEventTable), (Ints{1000, 1100, 1200, 1300}));
  const auto& residential = JsonReader::TownEventTable.At(1000);
  // Key 20 has a SelectEvent that is no list of integers; the second Key 12 is a repeat.
  EXPECT_EQ(KeysOf(residential), (Ints{12, 10, 11, 21}));
  EXPECT_EQ(KeysOf(JsonReader::TownEventTable.At(1100)), (Ints{40, 3, 1, 2}));
  // An entry without events is still an entry; the load of "gaps" below shows that a missing file
  // adds none.
  EXPECT_TRUE(JsonReader::TownEventTable.At(1200).Empty());

  const Data::TownSenceEvent& full = residential.At(12);
  EXPECT_EQ(full.PlaceID, 5);
  EXPECT_EQ(full.Content, "早安。");
  // NextEvent is kept as text, while the event numbers in SelectEvent become integers.
  EXPECT_EQ(full.NextEvent, "13");
  EXPECT_EQ(full.RandomRunCount, (Ints{1, 2}));
  // A list of lists: each inner pair is split a second time.
  EXPECT_EQ(full.RandomEvent, (std::vector<Ints>{{1, 50}, {2, 50}}));
  EXPECT_EQ(full.SelectStr, (std::vector<std::string>{"去", "不去"}));
  EXPECT_EQ(full.SelectEvent, (Ints{13, 14}));
  EXPECT_EQ(full.SelectType, (Ints{1, 2}));
  EXPECT_EQ(full.SelectGive, (std::vector<Ints>{{1, 2}, {3, 4}}));
  // An empty SelectStr text gives an empty list after W1; no cell gives none.
  EXPECT_EQ(residential.At(10).SelectStr, std::vector<std::string>{});
  EXPECT_TRUE(sink->Contains(LogType::Warning, kW1 + "空值"));
  const Data::TownSenceEvent& bare = residential.At(21);
  EXPECT_EQ(bare.SelectStr, std::nullopt);
  EXPECT_EQ(bare.RandomEvent, std::nullopt);
  EXPECT_EQ(bare.SelectGive, std::nullopt);
  // A missing cell and a null cell differ here: the first gives an empty text, the second no
  // value.
  EXPECT_EQ(bare.NextEvent, "");                          // no cell
  EXPECT_EQ(residential.At(11).NextEvent, std::nullopt);  // null

  // The two rows left out are logged with their JSON text.
  std::vector<std::string> warnings = Logged(LogType::Warning);
  // Only warnings that start with a brace count, since those are the rows' own JSON and not a
  // message about a cell. The fragment is found first, so front() is never called on an empty
  // text.
  auto logged = [&](const std::string& fragment) {
    for (const auto& w : warnings)
      if (w.find(fragment) != std::string::npos && w.front() == '{') return true;
    return false;
  };
  EXPECT_TRUE(logged("\"Key\":20")) << ::testing::PrintToString(warnings);
  EXPECT_TRUE(logged("重复的一行。"));

  // Smallest Key per place within its file; a later file starts over; the left-out row 20 keeps
  // the entry it made.
  EXPECT_EQ(KeysOf(JsonReader::TownFirstEvent), (Ints{5, 6, 9}));
  // The first file has Key 12 for place 5, which is smaller than 40, but a later file replaces it
  // instead of competing with it.
  EXPECT_EQ(JsonReader::TownFirstEvent.At(5), 40);
  // Key 20 is absent from the event table, so this entry leads to no row there.
  EXPECT_EQ(JsonReader::TownFirstEvent.At(6), 20);
  EXPECT_EQ(JsonReader::TownFirstEvent.At(9), 1);
}

TEST_F(OldTablesTest, DaysConditionsAndNumericalTables) {
  ASSERT_EQ(Load("full").result, true);
  EXPECT_EQ(KeysOf(JsonReader::DayTables), (Ints{1, 2}));
  EXPECT_EQ(JsonReader::DayTables.At(1).PsLimit, 10);
  // The same "-1" that leaves a scene's Unlock without a value gives an empty list here, under the
  // other warning.
  EXPECT_EQ(JsonReader::DayTables.At(1).PsConsume, Ints{});  // "-1", after W1
  EXPECT_EQ(JsonReader::DayTables.At(1).ChangeValue, (Ints{1, 3}));
  // A number written as text is accepted if all of it is an integer; "12a" in another fixture ends
  // the load.
  EXPECT_EQ(JsonReader::DayTables.At(2).PsLimit, 12);  // written as a text
  EXPECT_TRUE(sink->Contains(LogType::Warning, kW1 + "-1"));

  const Data::Condition& any = JsonReader::TownConditionTables.At(1);
  // The two sample conditions differ in how their group is joined: this one has Or set, the second
  // does not.
  EXPECT_TRUE(any.Or);
  ASSERT_EQ(any.Group.size(), 2u);
  EXPECT_EQ(any.Group[1].AttrID, 2002);
  EXPECT_EQ(any.Group[1].Operate, 2);
  EXPECT_EQ(any.Group[1].Value, 3);
  EXPECT_EQ(any.True, 101);
  EXPECT_EQ(any.False, 102);
  EXPECT_EQ(any.Limit, 0);
  EXPECT_FALSE(JsonReader::TownConditionTables.At(2).Or);
  EXPECT_EQ(JsonReader::TownConditionTables.At(2).Limit, 3);

  // Only "Gold_use" and "abyss_level" are kept; the others' odd cells do no harm.
  EXPECT_EQ(KeysOf(JsonReader::GoldUseList), (Ints{1, 2}));
  EXPECT_EQ(JsonReader::GoldUseList.At(2).BuyPrice, 300);
  EXPECT_EQ(JsonReader::GoldUseList.At(2).SellPrice, 60);
  // The list keeps both parts of the cell; one part that is no integer would end the load, as
  // "1|x" does in the fixture for malformed cells.
  EXPECT_EQ(JsonReader::GoldUseList.At(2).Favorability, (Ints{5, 10}));
  EXPECT_EQ(JsonReader::AbyssLevelTables.At(3).Depth, "地下300米");
  EXPECT_EQ(JsonReader::AbyssLevelTables.At(3).DepthNum, 300);
  EXPECT_EQ(KeysOf(JsonReader::AbyssLevelInfoTables), (Ints{5, 6}));
  EXPECT_EQ(JsonReader::AbyssLevelInfoTables.At(5), (Ints{1, 3}));
  EXPECT_EQ(JsonReader::AbyssLevelInfoTables.At(6), (Ints{2}));
}

TEST_F(OldTablesTest, EachLayerFileFillsItsLayerWithDistinctLevels) {
  ASSERT_EQ(Load("full").result, true);
  EXPECT_EQ(KeysOf(JsonReader::AbyssLevelGroup), (Ints{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(JsonReader::AbyssLevelGroup.At(1), (Ints{5, 6}));
  // Levels stand in the order of their first row in the file, each once. Level 5 is also in layer
  // 1, since repeats are dropped only within a layer.
  EXPECT_EQ(JsonReader::AbyssLevelGroup.At(2), (Ints{7, 8, 5}));
  EXPECT_EQ(JsonReader::AbyssLevelGroup.At(9), (Ints{90}));
  // The first row of a level gives its start, also across files: 5 keeps layer 1's Key.
  EXPECT_EQ(KeysOf(JsonReader::AbyssLevelStart), (Ints{5, 6, 7, 8, 30, 40, 50, 60, 70, 80, 90}));
  // Layer 2 has level 5 too, but loading it later does not move the start.
  EXPECT_EQ(JsonReader::AbyssLevelStart.At(5), 101);
  EXPECT_EQ(JsonReader::AbyssLevelStart.At(7), 201);
  EXPECT_EQ(JsonReader::AbyssLevelStart.At(8), 203);
}

TEST_F(OldTablesTest, MissingTablesAreLoggedAndTheLoadGoesOn) {
  oldtables::Outcome out = Load("gaps");
  ASSERT_TRUE(out.done);
  // A missing table differs from a malformed one: the load still returns true, sends all four
  // payloads and leaves only log lines.
  EXPECT_EQ(out.result, true) << out.error;
  EXPECT_EQ(Payloads().size(), 4u);
  std::vector<std::string> errors = Logged(LogType::Error);
  // Built in loading order and compared as a whole, so this also checks the order of the files and
  // that nothing else is logged as an error.
  std::vector<std::string> expected = {"[JsonReader] Json/place/npc 表不存在!"};
  for (const char* name : {"Residential", "mark", "school", "association", "day", "ConditionEvt"})
    expected.push_back(std::string("[JsonReader] Json/Town/") + name + " 表不存在!");
  // Gold_use is not in this list because the fixture has it; its single row is checked below.
  for (const char* name : {"soul_get", "soul_use", "Gold_get", "probability", "abyss_level", "gift"})
    expected.push_back(std::string("[JsonReader] Json/Numerical/") + name + " 表不存在!");
  expected.push_back("[JsonReader] Json/abyss/layer_3 表不存在!");
  EXPECT_EQ(errors, expected);
  EXPECT_TRUE(JsonReader::PlaceTable.Empty());
  EXPECT_TRUE(JsonReader::TownEventTable.Empty());
  EXPECT_EQ(KeysOf(JsonReader::GoldUseList), (Ints{1}));

  // A missing layer file leaves its own layer empty; the later files keep their layers and the
  // files after the ninth fill none.
  EXPECT_EQ(KeysOf(JsonReader::AbyssLevelGroup), (Ints{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(JsonReader::AbyssLevelGroup.At(2), (Ints{20}));
  // The layer keeps its entry with an empty list, so layer numbers do not shift: the file for
  // layer 4 still fills 4.
  EXPECT_EQ(JsonReader::AbyssLevelGroup.At(3), Ints{});
  EXPECT_EQ(JsonReader::AbyssLevelGroup.At(4), (Ints{40}));
  EXPECT_EQ(JsonReader::AbyssLevelGroup.At(9), (Ints{90}));
  EXPECT_FALSE(JsonReader::AbyssLevelStart.Contains(99));
}

TEST_F(OldTablesTest, AMalformedCellEndsTheLoadNamingTableRowColumnAndCell) {
  // The payload count tells the stage of the failure, because each payload is sent before its
  // stage begins: the scene table fails after 1, the town files after 2, the numerical and layer
  // files after 3. In the comparison "2001>=5" the operator is the single sign >, which leaves
  // "=5" as the number and makes the cell an error.
  struct Case {
    const char* folder;
    std::string error;
    std::size_t payloads;  // sent before the failure; none after it
  } cases[] = {
      {"gold_sellprice",
       "Json/Numerical/Gold_use, row 2 (Key 2), column \"SellPrice\", cell \"12a\": not a 32-bit integer", 3},
      {"gold_favor",
       "Json/Numerical/Gold_use, row 1 (Key 1), column \"Favorability\", cell \"1|x\": \"x\" is not a 32-bit integer",
       3},
      {"npc_dup", "Json/place/npc, row 2 (Key 1001), column \"Key\", cell \"1001\": the key is already in the table",
       1},
      {"npc_type",
       "Json/place/npc, row 1 (Key 1001), column \"Type\", cell \"3\": a scene row's Type is 1 (person) or 2 (partner)",
       1},
      {"day_dup", "Json/Town/day, row 2 (Key 1), column \"Key\", cell \"1\": the key is already in the table", 2},
      {"cond_no_true", "Json/Town/ConditionEvt, row 1 (Key 1), column \"True\", no cell: not a 32-bit integer", 2},
      {"cond_ge",
       "Json/Town/ConditionEvt, row 1 (Key 1), column \"Compare\", cell \"2001>=5\": \"=5\" is not a 32-bit integer",
       2},
      {"layer_level", "Json/abyss/layer_2, row 2 (Key 202), column \"Level\", cell \"七\": not a 32-bit integer", 3},
  };
  // The check after the loop reads what the last case left behind, so layer_level has to stay
  // last: its row 1 put level 7 into layer 2 before row 2 failed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    // The test framework calls these only around the whole test, so each case renews the tables,
    // the sink and the payload list itself.
    TearDown();
    SetUp();
    oldtables::Outcome out = Load(c.folder);
    ASSERT_TRUE(out.done);
    // No result is not the same as false: the load ended with an error instead of returning.
    EXPECT_EQ(out.result, std::nullopt);
    EXPECT_EQ(out.error, c.error);
    EXPECT_EQ(Payloads().size(), c.payloads);
  }
  // Rows before the bad one stay.
  EXPECT_EQ(JsonReader::AbyssLevelGroup.At(2), (Ints{7}));
}

TEST_F(OldTablesTest, ANumericalTableThatIsNoArrayEndsTheLoad) {
  // The cells of this table are not kept, but a file that is no array still ends the load.
  oldtables::Outcome out = Load("gift_not_array");
  ASSERT_TRUE(out.done);
  EXPECT_EQ(out.result, std::nullopt);
  // Only the table's address is looked for; the rest of the message is left open.
  EXPECT_NE(out.error.find("Json/Numerical/gift"), std::string::npos) << out.error;
  // The failure comes in the numerical stage, after the third payload and before the fourth.
  EXPECT_EQ(Payloads().size(), 3u);
}

}  // namespace
