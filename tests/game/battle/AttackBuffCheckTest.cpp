// The content check names an enemy's attack buff id that has no buff row.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/data/ContentCheck.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/events/EventManager.h"
#include "tests/engine/save/TempFolder.h"

namespace {

// These tables are static. The test empties them before the check, so that earlier rows cannot
// supply a buff, and afterwards, so that its own rows do not reach other tests.
void Clear() {
  Data::JsonReader::ClearForTests();
  Sys::JsReader::ClearForTests();
  Data::GlobalData::EquipQuality.clear();
  EventManager::ResetForTests();
}

void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // check reads it.
  std::ofstream(file) << text;
}

TEST(AttackBuffCheck, AnIdWithoutBuffRowIsAnErrorAtItsCellAndAnUnknownNameIsNot) {
  Clear();
  TempFolder content;
  Write(content.Path() / "JsonL2/goods/buff.json",
        R"([{"Key":4000,"Name":"深渊诅咒","Attr":"抗压值","Quality":5,"Type":1,"Value":-2,"Duration":5}])");
  Write(content.Path() / "JsonL2/Character/enemy.json",
        R"([{"Key":200,"Name":"蜘蛛之鬼","Icon":"boss_zhizhu","HP":23,"AttackBuff":"4000,4999","BuffProbability":"20|10"},
            {"Key":201,"Name":"小白猫","Icon":"xiaobaimiao","HP":9,"AttackBuff":"没有的Buff","BuffProbability":"30"}])");
  const auto result = Data::ContentCheck::Check(content.Path());
  Clear();
  const std::string line =
      "error: JsonL2/Character/enemy, row 1 (Key 200), column \"AttackBuff\", cell \"4999\": no buff with this id";
  EXPECT_EQ(std::count(result.lines.begin(), result.lines.end(), line), 1) << ::testing::PrintToString(result.lines);
  // The first count proves the message for 4999; this one proves that neither 4000, which has a
  // row, nor the name in enemy 201's cell adds another.
  EXPECT_EQ(std::count_if(result.lines.begin(), result.lines.end(),
                          [](const std::string& l) { return l.find("AttackBuff") != std::string::npos; }),
            1);
}

}  // namespace
