/*
 * Checks how the shop chooses its offers while a scripted queue of numbers replaces chance. A row
 * of the probability table is found by position, the row's weights give a tier, and a place in
 * that tier's id list gives the id. Tests fill the table first and then queue numbers in the exact
 * order the code takes them, tier before place. A queue left empty shows that the count of draws
 * was right too.
 */
#include "game/windows/ShopDraw.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedSource.h"
#include "game/data/JsReader.h"
#include "game/state/GameSave.h"
#include "game/state/GameSaveAbyss.h"
#include "game/state/GameSavePlayer.h"

namespace {

using Data::GameSave;
using Sys::JsReader;
using UI::ShopDraw;

class ShopDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameSave::ClearForTests();
    JsReader::ClearForTests();
    engine::Log::AddSink(sink_);
    auto scripted = std::make_unique<engine::ScriptedSource>();
    // Keeps a plain pointer before ownership moves to the random module, so that tests can go on
    // queueing draws. It is good until TearDown puts the earlier source back.
    draws_ = scripted.get();
    previous_ = engine::Random::Install(std::move(scripted));
  }
  void TearDown() override {
    engine::Random::Install(std::move(previous_));
    engine::Log::RemoveSink(sink_);
    JsReader::ClearForTests();
    GameSave::ClearForTests();
  }
  // Ten rows; every row gives tier `tier` only.
  static void AllRowsTier(int tier) {
    for (int key = 1; key <= 10; ++key) {
      std::array<int, 5> row{};
      row[static_cast<std::size_t>(tier)] = 100;
      JsReader::DropProbabilityList.Add(key, row);
    }
  }
  // `count` tier draws (each attempt of the draw takes one) on a row of a single tier.
  void TierDraws(int count) {
    for (int i = 0; i < count; ++i) draws_->Int(0);
  }
  std::vector<std::string> Warnings() const {
    std::vector<std::string> out;
    for (const auto& line : sink_->Lines())
      if (line.type == engine::LogType::Warning) out.push_back(line.message);
    return out;
  }

  engine::ScriptedSource* draws_ = nullptr;
  std::unique_ptr<engine::RandomSource> previous_;
  std::shared_ptr<engine::CaptureSink> sink_ = std::make_shared<engine::CaptureSink>();
};

// The position is the layer, plus one for the talent, plus the offset, held to 9: layer 8 with the
// talent gives 9, and layer 9 with talent and offset would give 11 but stays at 9. The table is
// empty here, so the limit does not come from its rows.
TEST_F(ShopDrawTest, RowFollowsTheDeepestLayerTalent1016AndTheOffsetCappedAtTheLastRow) {
  struct Case {
    int layer;
    bool talent;
    int offset;
    int row;
  };
  for (const Case& c : std::vector<Case>{{1, false, 0, 1}, {1, false, 1, 2}, {1, true, 0, 2}, {1, true, 1, 3},
                                         {8, false, 1, 9}, {8, true, 0, 9}, {9, true, 0, 9}, {9, true, 1, 9}}) {
    GameSave::Abyss::Layer = c.layer;
    GameSave::Player::SetTalent(c.talent ? GameSave::Player::Talents{{1016, true}} : GameSave::Player::Talents{});
    EXPECT_EQ(ShopDraw::RowPosition(c.offset, false), c.row) << c.layer << " " << c.talent << " " << c.offset;
  }
  // A talent held but not in force counts for nothing; the restock-by-ad flag counts one.
  GameSave::Abyss::Layer = 3;
  GameSave::Player::SetTalent({{1016, false}});
  EXPECT_EQ(ShopDraw::RowPosition(0, false), 3);
  EXPECT_EQ(ShopDraw::RowPosition(0, true), 4);
}

TEST_F(ShopDrawTest, UniformPickNeverReachesTheLastPositionAndAnEmptyRangeDrawsNothing) {
  EXPECT_EQ(ShopDraw::UniformPick(0), 0);
  EXPECT_EQ(ShopDraw::UniformPick(1), 0);
  EXPECT_EQ(draws_->Remaining(), 0u);
  draws_->Int(1);  // the scripted source rejects a draw outside [0, 2)
  EXPECT_EQ(ShopDraw::UniformPick(3), 1);
  draws_->Int(2);
  EXPECT_ANY_THROW(ShopDraw::UniformPick(3));
}

TEST_F(ShopDrawTest, NineDifferentIdsDiscardingRepeatsWithoutWarning) {
  AllRowsTier(2);
  // Ten ids are the fewest that can fill nine offers, because the last one, 19, cannot be picked.
  const std::vector<int> ids{10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  // Eleven attempts yield nine ids: the second 0 and the second 1 are repeats that use up their
  // two draws and add nothing.
  for (int pick : {0, 0, 1, 2, 1, 3, 4, 5, 6, 7, 8}) draws_->Int(0).Int(pick);
  auto drawn = ShopDraw::DistinctIds("Shop", 1, [&](int tier) { return tier == 2 ? &ids : nullptr; });
  EXPECT_EQ(drawn, (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18}));
  EXPECT_EQ(draws_->Remaining(), 0u);
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(ShopDrawTest, TierFollowsTheWeightsOfTheRowAtThePosition) {
  JsReader::DropProbabilityList.Add(1, {100, 0, 0, 0, 0});
  JsReader::DropProbabilityList.Add(2, {0, 50, 0, 50, 0});
  // Weights 0.5 and 0.5 over draws 0..999: below 500 is tier 1, from 500 tier 3.
  draws_->Int(499);
  EXPECT_EQ(ShopDraw::Tier(JsReader::DropProbabilityList.At(2)), 1);
  draws_->Int(500);
  EXPECT_EQ(ShopDraw::Tier(JsReader::DropProbabilityList.At(2)), 3);
}

// Data that cannot give nine offers: the bounded loop keeps what it found and names shop, row and count.
TEST_F(ShopDrawTest, TooFewIdsEndAfterTheBoundedAttemptsWithAWarning) {
  struct Case {
    std::vector<int> list;
    bool picks;  // whether each attempt also draws a position
    std::vector<int> kept;
  };
  // A list of one id or none costs no place draw, so an attempt takes the tier number alone. With
  // 4, 5 and 6 the places alternate between 0 and 1, and 6 stays out of reach.
  for (const Case& c : std::vector<Case>{{{7}, false, {7}}, {{}, false, {}}, {{4, 5, 6}, true, {4, 5}}}) {
    JsReader::DropProbabilityList.Clear();
    sink_->Clear();
    AllRowsTier(0);
    // Queues exactly as many attempts as the loop may make, so an empty queue at the end proves
    // the bound.
    for (int i = 0; i < ShopDraw::MaxAttempts; ++i) {
      draws_->Int(0);
      if (c.picks) draws_->Int(i % 2);
    }
    auto drawn = ShopDraw::DistinctIds("GiftShop", 4, [&](int tier) { return tier == 0 ? &c.list : nullptr; });
    EXPECT_EQ(drawn, c.kept);
    EXPECT_EQ(draws_->Remaining(), 0u);
    // The message names the row's key, which is one above the position passed in: position 4 is
    // key 5.
    EXPECT_EQ(Warnings(), std::vector<std::string>{"[GiftShop] 掉落概率表 Key 5 只抽到 " +
                                                   std::to_string(c.kept.size()) + " 种不同的商品"});
  }
}

TEST_F(ShopDrawTest, AShortTableIsReadAtItsLastRowAndAnEmptyOneGivesNothing) {
  const std::vector<int> first{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const std::vector<int> second{21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
  JsReader::DropProbabilityList.Add(1, {100, 0, 0, 0, 0});
  JsReader::DropProbabilityList.Add(2, {0, 100, 0, 0, 0});
  // Position 7 lies past the two rows, so row 2 answers with tier 1 and the second list; falling
  // back to row 1 would give ids from the first.
  for (int pick = 0; pick < 9; ++pick) draws_->Int(0).Int(pick);
  auto drawn =
      ShopDraw::DistinctIds("Shop", 7, [&](int tier) { return tier == 0 ? &first : tier == 1 ? &second : nullptr; });
  EXPECT_EQ(drawn, (std::vector<int>{21, 22, 23, 24, 25, 26, 27, 28, 29}));

  JsReader::DropProbabilityList.Clear();
  EXPECT_TRUE(ShopDraw::DistinctIds("Shop", 1, [&](int) { return &first; }).empty());
  EXPECT_TRUE(sink_->Contains(engine::LogType::Error, "[Shop] 掉落概率表为空"));
}

}  // namespace
