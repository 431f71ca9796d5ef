// The content check: both drivers over a content folder, every error and warning placed.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/events/EventManager.h"

namespace {

class ContentCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }
  static void Clear() {
    Data::JsonReader::ClearForTests();
    Sys::JsReader::ClearForTests();
    EventManager::ResetForTests();
  }
  static std::string Folder(const char* name) { return std::string(TEST_FIXTURES_DIR) + "/oldtables/" + name; }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(ContentCheckTest, ABrokenTableIsReportedAtItsCellAndFailsTheCheck) {
  std::ostringstream out;
  EXPECT_EQ(Data::ContentCheck::Run(Folder("gold_sellprice"), out), 1);
  std::vector<std::string> printed;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) printed.push_back(line);
  EXPECT_TRUE(
      Has(printed,
          "error: Json/Numerical/Gold_use, row 2 (Key 2), column \"SellPrice\", cell \"12a\": not a 32-bit integer"))
      << out.str();
  EXPECT_TRUE(Has(printed, "error: [JsonReader] Json/place/npc 表不存在!"));
  // The new-format driver still runs after the old one failed.
  EXPECT_NE(out.str().find("error: [JsReader] JsonL2/"), std::string::npos);
  EXPECT_EQ(printed.back().rfind("content check of ", 0), 0u) << printed.back();
}

TEST_F(ContentCheckTest, WarningsAndLeftOutRowsNameTheirCell) {
  Data::ContentCheck::Result result = Data::ContentCheck::Check(Folder("full"));
  const auto& lines = result.lines;
  EXPECT_TRUE(Has(lines,
                  "warning: Json/Town/day, row 1 (Key 1), column \"PsConsume\", cell \"-1\": "
                  "转换分割选项 转换错误,请检查表是否正常 输入为-1"))
      << ::testing::PrintToString(lines);
  EXPECT_TRUE(Has(lines,
                  "warning: Json/place/npc, row 1 (Key 1001), column \"Unlock\", cell \"-1\": "
                  "有数据转换错误,请检查表是否正常 输入为-1"));
  EXPECT_TRUE(Has(lines,
                  "warning: Json/Town/Residential, row 4 (Key 20), column \"SelectEvent\", cell \"1|x\": "
                  "\"x\" is not a 32-bit integer; the row is left out: "
                  "{\"Key\":20,\"PlaceID\":6,\"Content\":\"坏掉的一行。\",\"SelectEvent\":\"1|x\"}"));
  EXPECT_TRUE(Has(lines,
                  "warning: Json/Town/Residential, row 5 (Key 12), column \"Key\", cell \"12\": "
                  "the key is already in the table; the row is left out: "
                  "{\"Key\":12,\"PlaceID\":5,\"Content\":\"重复的一行。\"}"));
  EXPECT_EQ(result.warnings, 5);  // the four above and the empty SelectStr
  EXPECT_TRUE(result.error);      // the fixture has no new-format tables
}

TEST_F(ContentCheckTest, AMissingFolderIsAnError) {
  Data::ContentCheck::Result result = Data::ContentCheck::Check(Folder("no_such_folder"));
  ASSERT_EQ(result.lines.size(), 1u);
  EXPECT_NE(result.lines[0].find("there is no such content folder"), std::string::npos);
  EXPECT_TRUE(result.error);
}

// The game's own content set loads without a single error or warning.
TEST_F(ContentCheckTest, TheGamesContentSetIsClean) {
  Data::ContentCheck::Result result = Data::ContentCheck::Check(GAME_CONTENT_DIR);
  EXPECT_EQ(result.lines, std::vector<std::string>{});
  EXPECT_FALSE(result.error);
}

}  // namespace
