/*
 * Loads the day texts and the endings, and checks which fields each loader fills and which keep
 * their defaults. A day row has no condition at all, while the endings here have one even where
 * the cell is empty. Conditions are flattened to tuples so that their terms compare in one step.
 */
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/JsReader.h"
#include "tests/game/data/tables/TableTestSupport.h"

namespace {

using Sys::JsReader;
using tabletest::Keys;

using Term = std::tuple<int, int, int>;
// Keeps the order of the terms, each as attribute id, operator code and value. The Or flag is left
// out, so callers check it separately.
std::vector<Term> Terms(const Data::Condition& c) {
  std::vector<Term> out;
  for (const auto& g : c.Group) out.emplace_back(g.AttrID, g.Operate, g.Value);
  return out;
}

using EndingTables = tabletest::CompleteTables;

TEST_F(EndingTables, DayTextsKeepOnlyTheirText) {
  Load(JsReader::LoadDay);
  ASSERT_EQ(Keys(JsReader::DayTables), (std::vector<int>{1, 2}));
  const auto& first = JsReader::DayTables.At(1);
  EXPECT_EQ(first.Desc, "新的一天开始了。");
  EXPECT_EQ(first.Day, 0) << "the row's Day column is not read";
  EXPECT_FALSE(first.Condition.has_value());
  EXPECT_EQ(JsReader::DayTables.At(2).Background, "") << "nor its Path";
}

TEST_F(EndingTables, EndingsWithTheirConditionDayAndPicture) {
  Load(JsReader::LoadTask);
  ASSERT_EQ(Keys(JsReader::EndTimeTables), (std::vector<int>{1, 2, 3}));
  struct Case {
    int key;
    int day;
    // Expected Condition::Or; false means that all terms must hold.
    bool any;
    std::vector<Term> terms;
    std::string background;
  };
  // Ending 2 shows that an empty condition still yields one term of zeros, not an empty group, so
  // code walking Group will meet it.
  const Case cases[] = {
      {1, 30, true, {{2001, 1, 5}, {3001, 3, 1}}, "end_hero"},
      {2, 20, false, {{0, 0, 0}}, ""},                          // an empty condition; no Path
      {3, 25, false, {{2001, 1, 5}, {3001, 3, -1}}, ""},        // all terms; Path null
  };
  for (const auto& c : cases) {
    const auto& ending = JsReader::EndTimeTables.At(c.key);
    EXPECT_EQ(ending.Day, c.day) << c.key;
    // An ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(ending.Condition.has_value()) << c.key;
    EXPECT_EQ(ending.Condition->Or, c.any) << c.key;
    EXPECT_EQ(Terms(*ending.Condition), c.terms) << c.key;
    EXPECT_EQ(std::tie(ending.Condition->True, ending.Condition->False, ending.Condition->Limit),
              std::make_tuple(0, 0, 0));
    EXPECT_EQ(ending.Background, c.background) << c.key;
    EXPECT_EQ(ending.Title, "") << c.key;
  }
  EXPECT_EQ(JsReader::EndTimeTables.At(1).Desc, "你成了镇上的英雄。");
}

}  // namespace
