// The content check's findings on the colosseum's opponents and rewards.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/data/ColosseumCheck.h"
#include "game/data/JsReader.h"
#include "game/windows/ColosseumWindow.h"

namespace {

using Sys::JsReader;

// The reader's tables are static and shared by the tests, so they are cleared on both sides of
// each one. Every test starts from content that passes and then breaks chosen parts, so each
// reported line can be traced to what the test took away.
class ColosseumCheckTest : public ::testing::Test {
 protected:
  // Every opponent, one reward row and a loot item of each quality 1 to 5: nothing to say.
  void SetUp() override {
    JsReader::ClearForTests();
    for (int id : UI::Colosseum::ColosseumWindow::Bosses) JsReader::RoleEnemyList.Add(id, {});
    JsReader::ColosseumDropProbabilityList.Add(5, {1, 0, 0, 0, 0});
    // Ids 3001 to 3005 each go into the item table and into the list of their own quality, so a
    // later test can empty one quality and leave the others filled.
    for (int q = 1; q <= 5; ++q) {
      JsReader::ItemTables.Add(3000 + q, {});
      JsReader::QualityItem.Add(q, {3000 + q});
    }
  }
  void TearDown() override { JsReader::ClearForTests(); }

  // The severity becomes a prefix, so one comparison covers severity, wording and order. The names
  // in failed are table paths, as in the messages.
  static std::vector<std::string> Texts(const std::set<std::string>& failed = {}) {
    std::vector<std::string> out;
    for (const auto& line : Data::ColosseumCheck::Lines(failed))
      out.push_back((line.error ? "error: " : "warning: ") + line.text);
    return out;
  }
};

TEST_F(ColosseumCheckTest, CompleteTablesPass) { EXPECT_EQ(Texts(), std::vector<std::string>{}); }

TEST_F(ColosseumCheckTest, MissingOpponentsAnEmptyRewardTableAndALootQualityWithoutItemsAreSaid) {
  JsReader::RoleEnemyList.Clear();
  // The unrelated row 999 keeps the table from being empty. A table without rows gives no opponent
  // lines, as the last test shows, so the three gaps below would go unreported.
  JsReader::RoleEnemyList.Add(999, {});
  // The three left out cover the first level range, one in the middle and the open-ended last one,
  // which is worded "from 450 on".
  for (int id : UI::Colosseum::ColosseumWindow::Bosses)
    if (id != 200 && id != 204 && id != 211) JsReader::RoleEnemyList.Add(id, {});
  JsReader::ColosseumDropProbabilityList.Clear();
  // The key stays with an empty list, which must count as a quality without items.
  JsReader::QualityItem.At(3).clear();
  JsReader::QualityItem.At(5).clear();
  const std::string enemy = " has no row in JsonL2/Character/enemy; those levels start no duel";
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "error: colosseum: the opponent 200 of levels 1 to 49" + enemy,
                         "error: colosseum: the opponent 204 of levels 150 to 199" + enemy,
                         "error: colosseum: the opponent 211 of levels from 450 on" + enemy,
                         "error: colosseum: JsonL2/economy/guwu_guaji has no rows; the colosseum gives no reward item",
                         "warning: colosseum: no loot item of quality 3 in JsonL2/goods/guwu; the colosseum gives no "
                         "reward of it",
                         "warning: colosseum: no loot item of quality 5 in JsonL2/goods/guwu; the colosseum gives no "
                         "reward of it"}));
}

TEST_F(ColosseumCheckTest, ATableThatFailedOrHasNoRowsHasItsOwnError) {
  JsReader::RoleEnemyList.Clear();
  JsReader::ItemTables.Clear();
  JsReader::QualityItem.Clear();
  EXPECT_EQ(Texts(), std::vector<std::string>{});
  // With one row each, these tables no longer count as empty, so the gaps would now be reported.
  // Only the names passed in failed keep the result empty.
  JsReader::RoleEnemyList.Add(999, {});
  JsReader::ItemTables.Add(3001, {});
  JsReader::ColosseumDropProbabilityList.Clear();
  EXPECT_EQ(Texts({"JsonL2/Character/enemy", "JsonL2/goods/guwu", "JsonL2/economy/guwu_guaji"}),
            std::vector<std::string>{});
}

}  // namespace
