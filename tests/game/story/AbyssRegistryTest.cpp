// The abyss's story actions as the game registers them: their host, what they name in the tables,
// and what their fields may leave out.
#include <gtest/gtest.h>

#include <string>

#include "engine/fsm/ActionRegistry.h"
#include "engine/fsm/TemplateCheck.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/story/StoryRegistry.h"

namespace {

// Checks small JSON templates against the registry that StoryRegistry::Fill builds, without
// running an action. The constructor fills the registry and puts a few known rows into the shared
// tables. Check then wraps one action in a one-state template and returns the text of the first
// finding, so an empty string means accepted and anything else is compared word for word. The
// tables outlive a test object, which is why they are emptied both before and after each test.
class AbyssRegistryTest : public ::testing::Test {
 protected:
  AbyssRegistryTest() {
    Sys::JsReader::ClearForTests();
    // Fill runs while the tables are still empty, and the last test adds rows later still, so the
    // lookups have to see the tables as they stand when Check runs, not as they were at Fill.
    StoryRegistry::Fill(registry);
    Sys::JsReader::ItemTables.TryAdd(3101, {});
    Sys::JsReader::RoleEnemyList.TryAdd(251, {});
    Sys::JsReader::QualityItem.Set(2, {3101});
    // Quality 3 has a row but no items. It lets a test tell "no such row" from "a row with nothing
    // to give", and the latter has to be refused too.
    Sys::JsReader::QualityItem.Set(3, {});
    // Six lists, of which only index 2 holds equipment. The tests below accept 装备id 3 against this
    // data and refuse 7.
    Data::GlobalData::EquipQuality = {{}, {}, {7001}, {}, {}, {}};
  }
  ~AbyssRegistryTest() override {
    Sys::JsReader::ClearForTests();
    // EquipQuality lives outside JsReader, so it is emptied separately.
    Data::GlobalData::EquipQuality.clear();
  }
  // A template of `host` with one state holding `action` and the transitions given; its first
  // finding, or empty.
  std::string Check(const std::string& action, const std::string& events = "", const char* host = "Abyss") {
    engine::fsm::CheckReport report;
    // The action and transitions are pasted in as raw JSON, so a caller passes complete objects,
    // separated by commas if there are several. "A" is the only state, so transitions have to lead
    // back to it. "Plot/T" is the address that opens the expected findings.
    engine::fsm::TemplateCheck::Check(std::string(R"({"host": ")") + host + R"(", "start": "A", "states": [{"name": "A", "actions": [)" +
                                          action + R"(], "transitions": [)" + events + "]}]}",
                                      "Plot/T", registry, registry.Lookups(), report);
    // Warnings count as well as errors here. Later findings are dropped, so a case should contain
    // a single fault.
    return report.Findings().empty() ? "" : report.Findings()[0].text;
  }
  engine::fsm::ActionRegistry registry;
};

TEST_F(AbyssRegistryTest, EveryAbyssActionIsKnownForTheAbyssHostOnly) {
  const char* names[] = {"显示新的对话框", "设置底部所有按钮状态", "关闭底部所有按钮状态", "关闭最后一个对话框的所有按钮",
                         "继续探索", "给予物品到深渊背包", "指定品质随机给予物品到深渊背包",
                         "指定品质随机给予装备到深渊背包", "增加金币", "减少金币", "增加回归之力", "减少回归之力",
                         "随机事件", "报告层数", "报告深度", "更新最大层数", "中继事件", "流程图结束", "报告开始战斗"};
  for (const char* name : names) {
    auto type = registry.Find(std::string("Fsm.Abyss.") + name);
    // An assertion rather than an expectation, because the next line dereferences the result. A
    // missing name therefore ends the test at that name.
    ASSERT_TRUE(type) << name;
    EXPECT_EQ(type->host, engine::fsm::Host::Abyss) << name;
  }
  // Item 3101 has a row, so the host is what gets this action refused. The next check turns the
  // pair round.
  EXPECT_EQ(Check(R"({"action": "Fsm.Town.给予物品", "物品id": 3101, "物品数量": 1})"),
            R"(Plot/T, state "A", action 1 "Fsm.Town.给予物品": an action of the Town host, in a Abyss template)");
  EXPECT_EQ(Check(R"({"action": "Fsm.Abyss.增加金币", "数值": 5})", "", "Town"),
            R"(Plot/T, state "A", action 1 "Fsm.Abyss.增加金币": an action of the Abyss host, in a Town template)");
  // A Universal action belongs to neither host's own set and is accepted in an Abyss template.
  EXPECT_EQ(Check(R"({"action": "Fsm.Universal.判断天数", "运算符": 0, "数值": 1, "条件成立执行": "是", "条件不成立执行": "否"})",
                  R"({"event": "是", "to": "A"}, {"event": "否", "to": "A"})"),
            "");
}

TEST_F(AbyssRegistryTest, FieldsNameEnemiesLayersAndQualitiesTheTablesHave) {
  const std::string at = "Plot/T, state \"A\", action 1 ";
  // The tail of a fight action, including its closing brace. The cases that use it leave their
  // object open after the enemy list.
  const std::string fight = R"(, "战斗胜利": "胜", "战斗失败": "败"})";
  const std::string fightEvents = R"({"event": "胜", "to": "A"}, {"event": "败", "to": "A"})";
  struct Case {
    std::string action, events, finding;
  };
  // Enemies may be given by name or by number, and a bad one is reported differently for each: 252
  // has no row, 史莱姆 is no enum member. Layers are tried at the edges: 9 passes, 10 and 0 do not.
  // Inside a list the finding also gives the record, counted from 1, and the field within it.
  const Case cases[] = {
      {R"({"action": "Fsm.Abyss.报告开始战斗", "怪物": ["毒针蜂_弱", 251])" + fight, fightEvents, ""},
      {R"({"action": "Fsm.Abyss.报告开始战斗", "怪物": [251, 252])" + fight, fightEvents,
       at + R"("Fsm.Abyss.报告开始战斗", field "怪物", value 252: no enemy has this id)"},
      {R"({"action": "Fsm.Abyss.报告开始战斗", "怪物": ["史莱姆"])" + fight, fightEvents,
       at + R"("Fsm.Abyss.报告开始战斗", field "怪物", value "史莱姆": no member of EnumGroup.Enemy)"},
      {R"({"action": "Fsm.Abyss.报告层数", "层数": 9})", "", ""},
      {R"({"action": "Fsm.Abyss.报告层数", "层数": 10})", "",
       at + R"("Fsm.Abyss.报告层数", field "层数", value 10: no abyss layer (1 to 9) has this id)"},
      {R"({"action": "Fsm.Abyss.更新最大层数", "层数": 0})", "",
       at + R"("Fsm.Abyss.更新最大层数", field "层数", value 0: no abyss layer (1 to 9) has this id)"},
      {R"({"action": "Fsm.Abyss.指定品质随机给予物品到深渊背包", "随机物品组": [{"物品品质": 2, "物品数量": 3}]})", "", ""},
      {R"({"action": "Fsm.Abyss.指定品质随机给予物品到深渊背包", "随机物品组": [{"物品品质": 3, "物品数量": 1}]})", "",
       at + R"("Fsm.Abyss.指定品质随机给予物品到深渊背包", field "随机物品组", record 1, field "物品品质", value 3: no quality with loot items has this id)"},
      {R"({"action": "Fsm.Abyss.指定品质随机给予装备到深渊背包", "装备id": 3})", "", ""},
      {R"({"action": "Fsm.Abyss.指定品质随机给予装备到深渊背包", "装备id": 7})", "",
       at + R"("Fsm.Abyss.指定品质随机给予装备到深渊背包", field "装备id", value 7: no quality with equipment has this id)"},
      {R"({"action": "Fsm.Abyss.给予物品到深渊背包", "物品组": [{"物品id": 3102, "物品数量": 1}]})", "",
       at + R"("Fsm.Abyss.给予物品到深渊背包", field "物品组", record 1, field "物品id", value 3102: no loot item has this id)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Check(c.action, c.events), c.finding) << c.action;
}

TEST_F(AbyssRegistryTest, OptionListsCaptionsAndBottomEventsMayBeLeftOutButFightEventsMayNot) {
  const std::string at = "Plot/T, state \"A\", action 1 ";
  EXPECT_EQ(Check(R"({"action": "Fsm.Abyss.显示新的对话框"})"), "");
  // The option carries only its event and no caption.
  EXPECT_EQ(Check(R"({"action": "Fsm.Abyss.显示新的对话框", "选项": [{"触发事件": "走"}]})", R"({"event": "走", "to": "A"})"), "");
  // This choice shows two buttons but names an event for just one of them, which is accepted.
  EXPECT_EQ(Check(R"({"action": "Fsm.Abyss.设置底部所有按钮状态", "是否显示": "仅探索周围和继续探索", "探索周围事件": "看"})",
                  R"({"event": "看", "to": "A"})"),
            "");
  // Leaving out the events is fine, but the display choice still has to be a member of its enum.
  EXPECT_EQ(Check(R"({"action": "Fsm.Abyss.设置底部所有按钮状态", "是否显示": "全部"})"),
            at + R"("Fsm.Abyss.设置底部所有按钮状态", field "是否显示", value "全部": no member of EnumGroup.AbyssBottom)");
  // The victory event and its transition are present, so the absent defeat event is the one fault.
  // A missing field is reported without a value part.
  EXPECT_EQ(Check(R"({"action": "Fsm.Abyss.报告开始战斗", "怪物": [251], "战斗胜利": "胜"})", R"({"event": "胜", "to": "A"})"),
            at + R"("Fsm.Abyss.报告开始战斗", field "战斗失败": missing)");
}

TEST_F(AbyssRegistryTest, TheStorysOtherActionsTheirDefaultsBuffsAndWhichMayFinish) {
  // These rows cover the two default characters, 100 and 101, and the achievement, buff and ending
  // ids the accepted cases name. Ids 4005 and 10199 stay without rows so that they are refused.
  Sys::JsReader::RoleFigureList.TryAdd(100, {});
  Sys::JsReader::RoleFigureList.TryAdd(101, {});
  Sys::JsReader::AchTable.TryAdd(5001, {});
  Sys::JsReader::BuffTableList.TryAdd(4004, {});
  Sys::JsReader::EndTimeTables.TryAdd(10100, {});
  const std::string at = "Plot/T, state \"A\", action 1 ";
  // Closes the action's object, so the cases that use it leave theirs open.
  const std::string yesNo = R"(, "条件成立执行": "是", "条件不成立执行": "否"})";
  const std::string yesNoEvents = R"({"event": "是", "to": "A"}, {"event": "否", "to": "A"})";
  const std::string finished = R"({"event": "FINISHED", "to": "A"})";
  struct Case {
    std::string action, events, finding;
  };
  // A FINISHED transition is accepted only if some action of the state can finish. Otherwise the
  // finding names the transition and not the action, so those two cases spell out their text
  // instead of starting from `at`. They also supply the yes and no transitions, which leaves
  // FINISHED as the only fault. 增加属性 has no default character, unlike 判断属性, so leaving 人物 out is
  // an error there.
  const Case cases[] = {
      // 人物 100 in the attribute test and 101 in the favour actions unless given.
      {R"({"action": "Fsm.Abyss.判断属性", "属性": "金币", "运算符": "大于", "数值": 0)" + yesNo, yesNoEvents, ""},
      {R"({"action": "Fsm.Abyss.判断好感度", "运算符": "大于", "数值": 0)" + yesNo, yesNoEvents, ""},
      {R"({"action": "Fsm.Abyss.增加好感度", "增加的好感度": 5})", "", ""},
      {R"({"action": "Fsm.Abyss.减少好感度", "减少的好感度": 5})", "", ""},
      {R"({"action": "Fsm.Abyss.增加属性", "属性": "力量", "增加的数值": 1})", "",
       at + R"("Fsm.Abyss.增加属性", field "人物": missing)"},
      {R"({"action": "Fsm.Abyss.指定类型的随机一人增加Buff", "Buff": "勇猛", "类别": "仅伙伴"})", "", ""},
      {R"({"action": "Fsm.Abyss.指定类型的所有人增加Buff", "Buff": 4005, "类别": 0})", "",
       at + R"("Fsm.Abyss.指定类型的所有人增加Buff", field "Buff", value 4005: no buff has this id)"},
      {R"({"action": "Fsm.Abyss.指定类型的所有人去除Buff", "Buff": 4004, "类别": "敌人"})", "",
       at + R"("Fsm.Abyss.指定类型的所有人去除Buff", field "类别", value "敌人": no member of EnumGroup.BuffObject)"},
      // The grant may finish; the changes of marks always do; the tests never reach their FINISHED.
      {R"({"action": "Fsm.Abyss.获取成就", "成就id": 5001})", finished, ""},
      {R"({"action": "Fsm.Abyss.剧情标记设置", "标记名": "喵", "标记数": 1})", finished, ""},
      {R"({"action": "Fsm.Abyss.剧情标记自减", "标记名": "喵"})", finished, ""},
      {R"({"action": "Fsm.Abyss.判断成就", "成就id": 5001, "已获取成就执行": "是", "未获取成就执行": "否"})",
       yesNoEvents + ", " + finished, R"(Plot/T, state "A", transition "FINISHED": no action of the state can finish)"},
      {R"({"action": "Fsm.Abyss.剧情标记是否存在", "标记名": "喵")" + yesNo, yesNoEvents + ", " + finished,
       R"(Plot/T, state "A", transition "FINISHED": no action of the state can finish)"},
      {R"({"action": "Fsm.Abyss.结局", "结局id": 10100})", "", ""},
      {R"({"action": "Fsm.Abyss.结局", "结局id": 10199})", "",
       at + R"("Fsm.Abyss.结局", field "结局id", value 10199: no ending has this id)"},
      {R"({"action": "Fsm.Abyss.结算", "显示文本": "第一层", "层数": 1})", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Check(c.action, c.events), c.finding) << c.action;
}

}  // namespace
