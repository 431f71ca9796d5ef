// The content check: the start-up's data part over a content folder, every error and warning
// placed, every failing table reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/data/ContentCheck.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/events/EventManager.h"
#include "tests/engine/save/TempFolder.h"

namespace {

// The loaders fill static tables that outlive a test, so the fixture empties them on both sides of
// each test and no result depends on the order of the tests.
class ContentCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }
  // Also called between the cases of a looping test, where SetUp does not run again.
  static void Clear() {
    Data::JsonReader::ClearForTests();
    Sys::JsReader::ClearForTests();
    Data::GlobalData::EquipQuality.clear();
    EventManager::ResetForTests();
  }
  static std::string Folder(const char* name) { return std::string(TEST_FIXTURES_DIR) + "/oldtables/" + name; }
  // Compares whole lines, so a message with a wrong row, column or cell is not accepted for its
  // matching part.
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(ContentCheckTest, ABrokenTableIsReportedAtItsCellAndFailsTheCheck) {
  std::ostringstream out;
  // Run prints its findings to the stream and returns 1 when the check fails; Check, used further
  // down, gives the same kind of lines in a Result.
  EXPECT_EQ(Data::ContentCheck::Run(Folder("gold_sellprice"), out), 1);
  std::vector<std::string> printed;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) printed.push_back(line);
  EXPECT_TRUE(
      Has(printed,
          "error: Json/Numerical/Gold_use, row 2 (Key 2), column \"SellPrice\", cell \"12a\": not a 32-bit integer"))
      << out.str();
  // A missing table is an error but does not stop the old-format load: the scene table comes
  // first, and Gold_use is still reached and reported.
  EXPECT_TRUE(Has(printed, "error: [JsonReader] Json/place/npc 表不存在!"));
  // The new-format driver still runs after the old one failed.
  EXPECT_NE(out.str().find("error: [JsReader] JsonL2/"), std::string::npos);
  // Searching backwards from position 0 can match only at the start, so this asks whether the last
  // line begins with the summary's words.
  EXPECT_EQ(printed.back().rfind("content check of ", 0), 0u) << printed.back();
}

TEST_F(ContentCheckTest, WarningsAndLeftOutRowsNameTheirCell) {
  // Rows are counted from 1 in file order and the Key is given beside the row, since the two
  // differ: row 4 below has Key 20.
  Data::ContentCheck::Result result = Data::ContentCheck::Check(Folder("full"));
  const auto& lines = result.lines;
  EXPECT_TRUE(Has(lines,
                  "warning: Json/Town/day, row 1 (Key 1), column \"PsConsume\", cell \"-1\": "
                  "转换分割选项 转换错误,请检查表是否正常 输入为-1"))
      << ::testing::PrintToString(lines);
  EXPECT_TRUE(Has(lines,
                  "warning: Json/place/npc, row 1 (Key 1001), column \"Unlock\", cell \"-1\": "
                  "有数据转换错误,请检查表是否正常 输入为-1"));
  // The whole row is quoted as JSON after the reason, because a row left out is not in the table
  // to be looked up.
  EXPECT_TRUE(Has(lines,
                  "warning: Json/Town/Residential, row 4 (Key 20), column \"SelectEvent\", cell \"1|x\": "
                  "\"x\" is not a 32-bit integer; the row is left out: "
                  "{\"Key\":20,\"PlaceID\":6,\"Content\":\"坏掉的一行。\",\"SelectEvent\":\"1|x\"}"));
  EXPECT_TRUE(Has(lines,
                  "warning: Json/Town/Residential, row 5 (Key 12), column \"Key\", cell \"12\": "
                  "the key is already in the table; the row is left out: "
                  "{\"Key\":12,\"PlaceID\":5,\"Content\":\"重复的一行。\"}"));
  // The exact count makes an additional warning fail the test, which the single line checks above
  // would not notice.
  EXPECT_EQ(result.warnings, 5);  // the four above and the empty SelectStr
  EXPECT_TRUE(result.error);      // the fixture has no new-format tables
}

TEST_F(ContentCheckTest, WhatItPrintsStaysUtf8WhateverTheFolderIsCalled) {
  std::ostringstream out;
  // The byte 0xFF never occurs in UTF-8. The underscore also ends the hex escape in the literal,
  // where a letter from a to f would be read as part of it.
  EXPECT_EQ(Data::ContentCheck::Run(Folder("no_such_\xFF_folder"), out), 1);
  // Escaping leaves valid UTF-8 as it is, so text that equals its escaped form has no bad byte in
  // it.
  EXPECT_EQ(engine::Log::EscapeNonUtf8(out.str()), out.str());
  // The doubled backslash looks for the four printed characters \xFF, not for the raw byte.
  EXPECT_NE(out.str().find("no_such_\\xFF_folder: there is no such content folder"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("no_such_\\xFF_folder: 1 errors, 0 warnings"), std::string::npos) << out.str();
}

TEST_F(ContentCheckTest, AMissingFolderIsAnError) {
  Data::ContentCheck::Result result = Data::ContentCheck::Check(Folder("no_such_folder"));
  // Exactly one line: the missing folder is reported once and not again for each table that cannot
  // be found.
  ASSERT_EQ(result.lines.size(), 1u);
  EXPECT_NE(result.lines[0].find("there is no such content folder"), std::string::npos);
  EXPECT_TRUE(result.error);
}

// The game's own content set loads without a single error or warning.
TEST_F(ContentCheckTest, TheGamesContentSetIsClean) {
  Data::ContentCheck::Result result = Data::ContentCheck::Check(GAME_CONTENT_DIR);
  // Comparing the whole list, not just its size, makes a failure print the offending lines.
  EXPECT_EQ(result.lines, std::vector<std::string>{});
  EXPECT_FALSE(result.error);
}

// The game's own content set copied, with a few files changed.
class ChangedContent : public ContentCheckTest {
 public:
  std::filesystem::path Path(const std::string& name) const { return folder.Path() / name; }
  // Replaces the first `from` in a file with `to`.
  void Replace(const std::string& name, const std::string& from, const std::string& to) const {
    // The file is read completely before it is opened again for writing, which empties it. Binary
    // mode keeps the line ends and bytes outside the replaced part.
    std::ifstream in(Path(name), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    auto at = text.find(from);
    // A fatal failure here leaves only this helper; the case goes on with the file unchanged and
    // then fails on its expected lines as well.
    ASSERT_NE(at, std::string::npos) << name << " has no " << from;
    text.replace(at, from.size(), to);
    std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << text;
  }
  // The talent table anew: one talent for each tier given.
  void Talents(const std::vector<int>& tiers) const {
    // Keys count up from 1000, so {1, 1, 2} writes talents 1000, 1001 and 1002 with tiers 1, 1 and
    // 2.
    std::ofstream out(Path("JsonL2/goods/talent.json"), std::ios::binary | std::ios::trunc);
    out << "[";
    for (std::size_t i = 0; i < tiers.size(); ++i)
      out << (i ? "," : "") << "{\"Key\": " << 1000 + i << ", \"Name\": \"天赋\", \"Quality\": " << tiers[i]
          << ", \"Desc\": \"说明\"}";
    out << "]";
  }
  TempFolder folder;
};

TEST_F(ChangedContent, EachFailingTableHasItsErrorAndNothingElseIsSaid) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::function<void(const ChangedContent&)> change;
    // The complete expected output in order, not a selection.
    std::vector<std::string> lines;
  };
  // Each change breaks one rule at a time, so that a second message would show up as an extra
  // line. The list without tier 5 still has ten talents, and the list of nine still has every tier
  // from 1 to 5.
  const Case cases[] = {
      {"an equipment quality of 7, which the start-up cannot sort",
       [](const ChangedContent& t) {
         // The key and name are part of the searched text so that the first match is this row and
         // not another with the same quality.
         t.Replace("JsonL2/goods/equip.json", "\"Key\": 6003, \"Name\": \"精铁长剑\", \"EquipType\": 10, \"Quality\": 2",
                   "\"Key\": 6003, \"Name\": \"精铁长剑\", \"EquipType\": 10, \"Quality\": 7");
       },
       {"error: JsonL2/goods/equip, row 3 (Key 6003), column \"Quality\", cell \"7\": quality 7 is not between 1 "
        "and 6"}},
      {"two broken tables of one old-format loader",
       [](const ChangedContent& t) {
         // Both tables belong to the old-format load, which must report the second one although
         // the first has already failed.
         t.Replace("Json/Town/day.json", "\"PsLimit\": 40", "\"PsLimit\": \"x\"");
         t.Replace("Json/Town/ConditionEvt.json", "\"True\": 100202", "\"True\": \"y\"");
       },
       {"error: Json/Town/day, row 1 (Key 1), column \"PsLimit\", cell \"x\": not a 32-bit integer",
        "error: Json/Town/ConditionEvt, row 1 (Key 1), column \"True\", cell \"y\": not a 32-bit integer"}},
      {"two broken new-format tables",
       [](const ChangedContent& t) {
         t.Replace("JsonL2/goods/food.json", "\"Key\": 7002, \"Quality\": 1", "\"Key\": 7002, \"Quality\": \"high\"");
         t.Replace("JsonL2/goods/gift.json", "\"Value\": 8", "\"Value\": [8]");
       },
       {"error: JsonL2/goods/food, row 2 (Key 7002), column \"Quality\", cell \"high\": not a 32-bit integer",
        "error: JsonL2/goods/gift, row 1 (Key 8001), column \"Value\", cell \"[8]\": not a 32-bit integer"}},
      {"a folder where a table should be",
       [](const ChangedContent& t) {
         // The file has to go first, since a folder cannot be made under a name in use.
         fs::remove(t.Path("JsonL2/goods/food.json"));
         fs::create_directory(t.Path("JsonL2/goods/food.json"));
       },
       {"error: JsonL2/goods/food.json: a folder, not a file"}},
      {"a loop of links where a table should be",
       [](const ChangedContent& t) {
         fs::remove(t.Path("Json/Town/day.json"));
         // The relative target is resolved from the link's own folder, so the link points to
         // itself.
         fs::create_symlink("day.json", t.Path("Json/Town/day.json"));
       },
       {"error: Json/Town/day.json: a loop of links, not a file"}},
      {"a file without extension beside a table",
       [](const ChangedContent& t) { fs::copy_file(t.Path("JsonL2/end/day.json"), t.Path("JsonL2/end/day")); },
       {"error: JsonL2/end/day.json and JsonL2/end/day are both there: the address JsonL2/end/day reads "
        "JsonL2/end/day.json only, so rename or remove JsonL2/end/day"}},
      {"no talent of tier 5",
       [](const ChangedContent& t) { t.Talents({1, 1, 1, 2, 2, 3, 3, 4, 4, 4}); },
       {"error: JsonL2/goods/talent: no talent of tier 5; the talent draw needs every tier from 1 to 5"}},
      {"nine talents",
       [](const ChangedContent& t) { t.Talents({1, 1, 2, 2, 3, 3, 4, 4, 5}); },
       {"error: JsonL2/goods/talent: 9 talents; the talent draw needs at least 10"}},
      {"a talent table that fails to load is not also short of talents",
       [](const ChangedContent& t) { t.Replace("JsonL2/goods/talent.json", "\"Quality\": 2", "\"Quality\": \"二\""); },
       {"error: JsonL2/goods/talent, row 1 (Key 1000), column \"Quality\", cell \"二\": not a 32-bit integer"}},
      {"a refining need of 0",
       [](const ChangedContent& t) { t.Replace("JsonL2/economy/gold_jinglian.json", "\"P3\": 110", "\"P3\": 0"); },
       {"error: JsonL2/economy/gold_jinglian, row 3, column \"P3\", cell \"0\": a refining need must be above 0 (the "
        "smithy reads such a star as complete)"}},
      {"a name in another encoding, quoted by the error",
       [](const ChangedContent& t) { t.Replace("JsonL2/goods/ach.json", "\"Name\": \"", "\"Name\": \"\xB7\xD6"); },
       {"error: JsonL2/goods/ach: parse error at line 2, column 26: syntax error while parsing value - invalid "
        "string: ill-formed UTF-8 byte; last read: '\"\\xB7'"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting from an empty folder also removes what the last case added, such as the file
    // without extension, and the plain recursive copy would fail on files already there.
    fs::remove_all(folder.Path());
    fs::copy(GAME_CONTENT_DIR, folder.Path(), fs::copy_options::recursive);
    c.change(*this);
    // All cases run within one test, so the tables of the case before must be cleared by hand.
    Clear();
    Data::ContentCheck::Result result = Data::ContentCheck::Check(folder.Path());
    EXPECT_TRUE(result.error);
    EXPECT_EQ(result.lines, c.lines);
    // With as many errors as lines, none of the lines is a warning and no error is counted without
    // being listed.
    EXPECT_EQ(result.errors, static_cast<int>(result.lines.size()));
    for (const std::string& line : result.lines) EXPECT_EQ(engine::Log::EscapeNonUtf8(line), line) << "not UTF-8";
  }
}

}  // namespace
