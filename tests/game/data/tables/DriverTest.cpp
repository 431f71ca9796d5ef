#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/events/EventManager.h"
#include "game/events/SysEvents.h"
#include "tests/game/data/tables/TableTestSupport.h"

namespace {

using Sys::JsReader;
using tabletest::Outcome;

// Records every loading payload with the game time it came at.
struct Progress {
  struct Seen {
    std::string caption;
    int percent;
    double atMs;
  };
  engine::Loop* loop = nullptr;
  std::vector<Seen> seen;
  void On(const Event::Sys::UpdateLoadingStatus& status) { seen.push_back({status.Str, status.Per, loop->Time() * 1000}); }
  std::vector<std::pair<std::string, int>> Captions() const {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& s : seen) out.emplace_back(s.caption, s.percent);
    return out;
  }
};

const std::vector<std::pair<std::string, int>> kAllCaptions{
    {"初始化新版游戏数据... (1/6)", 20}, {"初始化新版游戏数据... (2/6)", 30}, {"初始化新版游戏数据... (3/6)", 40},
    {"初始化新版游戏数据... (4/6)", 50}, {"初始化新版游戏数据... (5/6)", 60}, {"初始化新版游戏数据... (6/6)", 70}};

// The driver over one fixture folder, with the loading payloads recorded.
class Driver : public tabletest::TableTest {
 protected:
  explicit Driver(const std::string& fixture) : TableTest(fixture) {}
  void SetUp() override {
    TableTest::SetUp();
    progress.loop = &engine_.GetLoop();
    EventManager::Register(&progress, &Progress::On);
  }
  Progress progress;
};

struct CompleteDriver : Driver {
  CompleteDriver() : Driver("complete") {}
};
struct PartialDriver : Driver {
  PartialDriver() : Driver("partial") {}
};
struct DuplicateDriver : Driver {
  DuplicateDriver() : Driver("duplicate") {}
};

TEST_F(CompleteDriver, SixCaptionsInOrderWithTheWaitsBetweenThenTrue) {
  Outcome out = Run(JsReader::InitData);
  ASSERT_TRUE(out.done);
  EXPECT_EQ(out.error, "");
  EXPECT_EQ(out.result, true);
  EXPECT_EQ(progress.Captions(), kAllCaptions);

  // Each group's payload comes after the previous group's loaders and waits: 2 x 50, 7 x 30,
  // 6 x 30, 7 x 30, 2 x 30 ms, then 50 ms before the end. A wait ends on the first 1 ms frame
  // at or after its time, so each may run up to a frame longer.
  const double expected[] = {0, 100, 310, 490, 700, 760};
  const int waitsBefore[] = {0, 2, 9, 15, 22, 24};
  ASSERT_EQ(progress.seen.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    double offset = progress.seen[i].atMs - progress.seen[0].atMs;
    EXPECT_GE(offset, expected[i]) << progress.seen[i].caption;
    EXPECT_LE(offset, expected[i] + 1.01 * waitsBefore[i]) << progress.seen[i].caption;
  }
  double total = engine_.GetLoop().Time() * 1000 - progress.seen[0].atMs;
  EXPECT_GE(total, 810);
  EXPECT_LE(total, 810 + 1.01 * 25 + 1);

  // Every table was read; the one warning is the gift whose MoreValue cell is "-1".
  EXPECT_EQ(Lines(engine::LogType::Error), std::vector<std::string>{});
  EXPECT_EQ(Lines(engine::LogType::Warning),
            std::vector<std::string>{"转换分割选项 转换错误,请检查表是否正常 输入为-1"});
  EXPECT_EQ(JsReader::RoleFigureList.Size(), 3u);
  EXPECT_EQ(JsReader::EquipTables.Size(), 3u);
  EXPECT_EQ(JsReader::EndTimeTables.Size(), 3u);
  for (const auto& [district, places] : JsReader::AllPlaceTables) EXPECT_FALSE(places.Empty());
}

TEST_F(PartialDriver, AMissingTableIsLoggedAndSkippedAndTheRestStillLoads) {
  Outcome out = Run(JsReader::InitData);
  ASSERT_TRUE(out.done);
  EXPECT_EQ(out.error, "");
  EXPECT_EQ(out.result, true);
  EXPECT_EQ(progress.Captions(), kAllCaptions);

  // Only the role and equipment tables are there: every other loader logs its address, in order.
  const std::vector<std::string> missing{
      "JsonL2/Character/enemy",    "JsonL2/goods/talent",         "JsonL2/goods/ach",
      "JsonL2/goods/buff",         "JsonL2/goods/guwu",           "JsonL2/goods/food",
      "JsonL2/goods/gift",         "JsonL2/Place/Residential",    "JsonL2/Place/mark",
      "JsonL2/Place/square",       "JsonL2/Place/School",         "JsonL2/Place/association",
      "JsonL2/Place/location",     "JsonL2/economy/libaoma",      "JsonL2/economy/zuzhou",
      "JsonL2/economy/probability", "JsonL2/economy/guwu_guaji",  "JsonL2/economy/gold_shenyuan",
      "JsonL2/economy/gold_guwu",  "JsonL2/economy/gold_jinglian", "JsonL2/end/day",
      "JsonL2/end/Task"};
  std::vector<std::string> expected;
  for (const auto& address : missing) expected.push_back("[JsReader] " + address + " 表不存在!");
  EXPECT_EQ(Lines(engine::LogType::Error), expected);

  EXPECT_TRUE(JsReader::ItemTables.Empty());
  EXPECT_TRUE(JsReader::QualityItem.Empty());
  EXPECT_EQ(tabletest::Keys(JsReader::EquipTables), (std::vector<int>{1001, 1002, 1003}));
  EXPECT_EQ(JsReader::RoleFigureList.Size(), 3u);
  EXPECT_EQ(JsReader::AllPlaceTables.Size(), 5u) << "the district maps exist, empty";
  EXPECT_TRUE(JsReader::BattleGold.Empty());
  EXPECT_TRUE(JsReader::BattleGoPower.Empty());
}

TEST_F(PartialDriver, EveryLoaderAnswersFalseForItsMissingTable) {
  Outcome out = Run(JsReader::LoadGuWu);
  EXPECT_EQ(out.result, false);
  EXPECT_EQ(out.error, "");
  EXPECT_EQ(Lines(engine::LogType::Error), std::vector<std::string>{"[JsReader] JsonL2/goods/guwu 表不存在!"});
  EXPECT_EQ(Run(JsReader::LoadEquip).result, true);
}

TEST_F(DuplicateDriver, AKeyGivenTwiceEndsTheDriverWithTheTablesErrorAndNothingAfterIt) {
  Outcome out = Run(JsReader::InitData);
  ASSERT_TRUE(out.done);
  EXPECT_EQ(out.result, std::nullopt);
  EXPECT_EQ(out.error,
            "JsonL2/goods/equip, row 3 (Key 1001), column \"Key\", cell \"1001\": the key is already in the table");
  // No third caption; the rows before the repeated one stay; food and gift were never read.
  EXPECT_EQ(progress.Captions(),
            (std::vector<std::pair<std::string, int>>{kAllCaptions[0], kAllCaptions[1]}));
  EXPECT_EQ(tabletest::Keys(JsReader::EquipTables), (std::vector<int>{1001, 1002}));
  EXPECT_EQ(JsReader::EquipTables.At(1001).Name, "铁剑");
  EXPECT_TRUE(JsReader::FoodTables.Empty());
  EXPECT_TRUE(JsReader::GiftTables.Empty());
  EXPECT_TRUE(JsReader::QualityFood.Empty());
}

// The equipment ids by quality that the start-up builds once the tables are in.
class LastLoad : public tabletest::CompleteTables {
 protected:
  void TearDown() override {
    Data::GlobalData::EquipQuality.clear();
    CompleteTables::TearDown();
  }
};

TEST_F(LastLoad, SixListsOfEquipmentIdsByQualityInTableOrder) {
  Load(JsReader::LoadEquip);
  Data::GlobalData::LastLoad();
  EXPECT_EQ(Data::GlobalData::EquipQuality,
            (std::vector<std::vector<int>>{{1002}, {1001, 1003}, {}, {}, {}, {}}));
}

TEST_F(LastLoad, AQualityOutsideOneToSixFailsNamingTheEquipment) {
  Load(JsReader::LoadEquip);
  JsReader::EquipTables.At(1003).Quality = 7;
  try {
    Data::GlobalData::LastLoad();
    FAIL() << "no error";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "JsonL2/goods/equip, Key 1003: quality 7 is not between 1 and 6");
  }
}

}  // namespace
