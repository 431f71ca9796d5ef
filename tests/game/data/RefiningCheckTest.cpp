// The content check of the smithy's table: a refining need of 0 or less is an error at its cell.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/data/JsReader.h"
#include "game/data/RefiningCheck.h"

namespace {

class RefiningCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { Sys::JsReader::ClearForTests(); }
  void TearDown() override { Sys::JsReader::ClearForTests(); }
  static std::vector<std::string> Texts(const std::set<std::string>& failed) {
    std::vector<std::string> texts;
    for (const auto& line : Data::RefiningCheck::Lines(failed)) {
      EXPECT_TRUE(line.error) << line.text;
      texts.push_back(line.text);
    }
    return texts;
  }
};

TEST_F(RefiningCheckTest, ANeedOfZeroOrLessIsAnErrorNamingTheFileRowAndColumn) {
  Sys::JsReader::RefinedValueList.Add(1, {20, 30, 45, 60, 80, 100});
  Sys::JsReader::RefinedValueList.Add(2, {30, 0, 70, 95, 125, -1});
  Sys::JsReader::RefinedPriceList.Add(1, {0, 0, 0, 0, 0, 0});  // a free star is allowed
  const std::string at = "JsonL2/economy/gold_jinglian, row 2, column ";
  const std::string why = ": a refining need must be above 0 (the smithy reads such a star as complete)";
  EXPECT_EQ(Texts({}), (std::vector<std::string>{at + "\"P2\", cell \"0\"" + why, at + "\"P6\", cell \"-1\"" + why}));
  // A table that failed to load has its own error.
  EXPECT_TRUE(Texts({"JsonL2/economy/gold_jinglian"}).empty());
}

}  // namespace
