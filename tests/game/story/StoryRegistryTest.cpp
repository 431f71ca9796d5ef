/*
 * Checks templates of a single action against the game's registry without running them. The
 * fixture fills the static tables with one row each, Check wraps the action in a state "A" and
 * returns the first finding's text, and the tests compare that with the expected message or with
 * an empty string.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/fsm/ActionRegistry.h"
#include "engine/fsm/TemplateCheck.h"
#include "game/data/JsReader.h"
#include "game/data/RoleFigure.h"
#include "game/story/StoryRegistry.h"

namespace {

// One state holding `action`, checked with the game's registry over a few table rows; the first
// finding, or empty.
class StoryRegistryTest : public ::testing::Test {
 protected:
  StoryRegistryTest() {
    // The tables are static, so they are emptied before and after each test; a row left over from
    // elsewhere would let an unknown id pass.
    Sys::JsReader::ClearForTests();
    StoryRegistry::Fill(registry);
    // Default rows are enough, since the expected findings depend on the ids alone.
    Sys::JsReader::ItemTables.TryAdd(3101, {});
    Sys::JsReader::EquipTables.TryAdd(7001, {});
    Sys::JsReader::AchTable.TryAdd(5019, {});
    Sys::JsReader::TalentTableList.TryAdd(1009, {});
    Sys::JsReader::RoleFigureList.TryAdd(101, {});
  }
  ~StoryRegistryTest() override { Sys::JsReader::ClearForTests(); }
  // The events are transitions for actions whose fields name the events they send. They lead back
  // to "A", the only state there is.
  std::string Check(const std::string& action, const std::string& events = "") {
    engine::fsm::CheckReport report;
    engine::fsm::TemplateCheck::Check(R"({"host": "Town", "start": "A", "states": [{"name": "A", "actions": [)" + action +
                                          R"(], "transitions": [)" + events + "]}]}",
                                      "Plot/T", registry, registry.Lookups(), report);
    return report.Findings().empty() ? "" : report.Findings()[0].text;
  }
  engine::fsm::ActionRegistry registry;
};

TEST_F(StoryRegistryTest, IdFieldsNameRowsOfTheirTables) {
  struct Case {
    std::string action;
    std::string finding;  // empty: it checks clean
  };
  const std::string prefix = "Plot/T, state \"A\", action 1 ";
  // A member name is reported by its number, so 沐橙 comes out as value 102. Only role 101 has a row
  // here, which is why 星云 (100) is refused too, while the narrator needs none.
  const Case cases[] = {
      {R"({"action": "Fsm.Town.给予物品", "物品id": 3101, "物品数量": 1})", ""},
      {R"({"action": "Fsm.Town.给予物品", "物品id": 3102, "物品数量": 1})",
       prefix + "\"Fsm.Town.给予物品\", field \"物品id\", value 3102: no loot item has this id"},
      {R"({"action": "Fsm.Town.给予装备", "装备id": 7002})",
       prefix + "\"Fsm.Town.给予装备\", field \"装备id\", value 7002: no equipment has this id"},
      {R"({"action": "Fsm.Town.获取成就", "成就id": 5020})",
       prefix + "\"Fsm.Town.获取成就\", field \"成就id\", value 5020: no achievement has this id"},
      {R"({"action": "Fsm.Town.增加好感度", "人物": "沐橙", "增加的好感度": 1})",
       prefix + "\"Fsm.Town.增加好感度\", field \"人物\", value 102: no role has this id"},
      {R"({"action": "Fsm.Town.增加好感度", "增加的好感度": 1})", ""},
      {R"({"action": "Fsm.Town.设置对话者", "对话者": "旁白"})", ""},
      {R"({"action": "Fsm.Town.设置对话者", "对话者": "星云"})",
       prefix + "\"Fsm.Town.设置对话者\", field \"对话者\", value 100: no role has this id"},
  };
  for (const Case& c : cases) EXPECT_EQ(Check(c.action), c.finding) << c.action;
  // This action names two events, so it is checked apart from the table, with a transition for
  // each.
  EXPECT_EQ(Check(R"({"action": "Fsm.Town.判断天赋", "成就id": 1010, "已有天赋执行": "有", "未有天赋执行": "无"})",
                  R"({"event": "有", "to": "A"}, {"event": "无", "to": "A"})"),
            prefix + "\"Fsm.Town.判断天赋\", field \"成就id\", value 1010: no talent has this id");
}

TEST_F(StoryRegistryTest, MemberFieldsTakeTheGamesEnumerations) {
  // The tail continues the JSON right after the operator's value and closes the object, so the
  // cases differ only in what stands before it.
  const std::string tail = R"(, "数值": 1, "条件成立执行": "是", "条件不成立执行": "否"})";
  const std::string events = R"({"event": "是", "to": "A"}, {"event": "否", "to": "A"})";
  EXPECT_EQ(Check(R"({"action": "Fsm.Universal.判断天数", "运算符": "大于等于")" + tail, events), "");
  EXPECT_NE(Check(R"({"action": "Fsm.Universal.判断天数", "运算符": "不等于")" + tail, events).find("不等于"),
            std::string::npos);
  // The operator may be given as a number as well as by its name.
  EXPECT_EQ(Check(R"({"action": "Fsm.Town.判断属性", "属性": "魅力", "运算符": 3)" + tail, events), "");
  EXPECT_EQ(Check(R"({"action": "Fsm.Town.特殊窗口", "场景": "斗兽场"})"), "");
}

}  // namespace
