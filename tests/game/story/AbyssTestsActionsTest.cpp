// The abyss's story tests: what each compares or asks (money, the unit's base values, the player's
// inventory, favour, the abyss's own marks, talents, achievements, the line-up), their warnings, and
// which of them finish.
#include <climits>
#include <functional>
#include <string>

#include "game/battle/Display.h"
#include "game/data/AchTable.h"
#include "game/events/MsgEvents.h"
#include "game/state/GameSaveAbyss.h"
#include "game/state/GameSavePartner.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveTown.h"
#include "game/story/Abyss/获取成就.h"
#include "tests/game/story/AbyssStoryFixture.h"

namespace {

using Data::GameSave;

// Runs single abyss actions in a live state machine and reads the result from the state it comes
// to rest in. A test first prepares the save data, the unit or the line-up, because Branch and
// Finishing go through the base fixture's Run, which checks the template and plays its first frame
// at once. Every run adds a new story object and points `machine` at it, so State() speaks of the
// latest run only. Save data carries over between runs of one test: the mark and achievement tests
// build on that, while the comparison test clears it for each case.
class AbyssTestsActionsTest : public AbyssStoryFixture {
 protected:
  void SetUp() override {
    AbyssStoryFixture::SetUp();
    Sys::JsReader::RoleFigureList.Set(100, Role("星云", "xingyun"));
    Item(3101, "荧光蕈菇");
    Data::AchTable ach;
    // The achievement test expects this name in the toast's msg2.
    ach.Name = "初入深渊";
    Sys::JsReader::AchTable.Set(5001, ach);
    // An empty row is enough, as the talent is only asked for by id.
    Sys::JsReader::TalentTableList.Set(1015, {});
  }
  // State "A" holds `action`, whose events `yes` and `no` lead to "是" and "否".
  void Branch(const std::string& action, const std::string& yes = "条件成立执行", const std::string& no = "条件不成立执行") {
    // `yes` and `no` are event names, while the target states are fixed. The targets hold no
    // actions, so the machine stays where the event took it. If neither event is sent it remains
    // in "A", which keeps a silent action distinct from a false one.
    Run(R"({"name": "A", "actions": [)" + action + R"(], "transitions": [{"event": ")" + yes + R"(", "to": "是"},
           {"event": ")" + no + R"(", "to": "否"}]}, {"name": "是"}, {"name": "否"})");
  }
  // State "A" holds `action` and finishes to "完".
  void Finishing(const std::string& action) {
    // FINISHED is the only way out, so a state of "A" after the run means the action did not
    // finish.
    Run(R"({"name": "A", "actions": [)" + action + R"(], "transitions": [{"event": "FINISHED", "to": "完"}]}, {"name": "完"})");
  }
  // A compare action of `name` with these fields and both events.
  static std::string Compare(const char* name, const std::string& fields) {
    // The events are named after their own fields, matching Branch's defaults. `fields` must hold
    // at least one field, because a comma is written on both sides of it.
    return std::string(R"({"action": "Fsm.Abyss.)") + name + "\", " + fields +
           R"(, "条件成立执行": "条件成立执行", "条件不成立执行": "条件不成立执行"})";
  }
};

TEST_F(AbyssTestsActionsTest, EachComparisonReadsItsOwnValue) {
  using Attr = Battle::BattleAttr;
  struct Case {
    const char* name;
    std::string action;
    std::function<void(UI::Abyss&)> setup;
    const char* state;
  };
  // Values are chosen so that a wrong source or rule changes the outcome. Strength 7.9 equals 7
  // only if truncated; rounding would give 8. The favour cases both give 20 to partner 101, so the
  // default passes and 沐橙 fails. A mark that was never set compares as 0, which is why the
  // town-only mark passes "equals 0", yet a mark stored with count 0 does exist.
  const Case cases[] = {
      {"money", Compare("判断属性", R"("属性": "金币", "运算符": "大于等于", "数值": 30)"),
       [](UI::Abyss&) { GameSave::Player::AddMoney(30); }, "是"},
      {"money short", Compare("判断属性", R"("属性": "金币", "运算符": "大于等于", "数值": 30)"),
       [](UI::Abyss&) { GameSave::Player::AddMoney(29); }, "否"},
      // 体力 is the unit's base value (5), not the energy (99).
      {"stamina is the unit's", Compare("判断属性", R"("属性": "体力", "运算符": "小于", "数值": 10)"),
       [](UI::Abyss&) {
         // Reading the energy instead would compare 99 < 10 and end in 否.
         GameSave::Player::Energy = 99;
         Battle::Display::Player.Set({Attr::PS, 5});
       },
       "是"},
      {"base value truncated", Compare("判断属性", R"("人物": 100, "属性": "力量", "运算符": "等于", "数值": 7)"),
       [](UI::Abyss&) { Battle::Display::Player.Set({Attr::CP, 7.9}); }, "是"},
      {"carried items", Compare("判断物品在玩家背包里的数量", R"("物品id": 3101, "运算符": "等于", "数值": 2)"),
       [](UI::Abyss&) { GameSave::Player::PushItem(3101, 2); }, "是"},
      // The "deep bag" test reads the inventory: 5 in the expedition's bag count for nothing.
      {"bagged items ignored", Compare("判断物品在深渊背包里的数量", R"("物品id": 3101, "运算符": "大于", "数值": 0)"),
       [](UI::Abyss& screen) { screen._abyssBackpackItem.push_back({3101, 5}); }, "否"},
      {"bagged items are the inventory's",
       Compare("判断物品在深渊背包里的数量", R"("物品id": 3101, "运算符": "等于", "数值": 2)"),
       [](UI::Abyss& screen) {
         // With 5 in the bag and 2 carried, only the inventory alone gives 2; the bag would give 5
         // and the sum 7.
         screen._abyssBackpackItem.push_back({3101, 5});
         GameSave::Player::PushItem(3101, 2);
       },
       "是"},
      {"favour of 101 unless told", Compare("判断好感度", R"("运算符": "大于等于", "数值": 20)"),
       [](UI::Abyss&) { GameSave::Partner::AddPartner(101, 20); }, "是"},
      {"favour of another", Compare("判断好感度", R"("人物": "沐橙", "运算符": "大于等于", "数值": 20)"),
       [](UI::Abyss&) { GameSave::Partner::AddPartner(101, 20); }, "否"},
      {"abyss mark", Compare("剧情标记判断", R"("标记名": "喵", "运算符": "等于", "数值": 2)"),
       [](UI::Abyss&) { GameSave::Abyss::MarkPush("喵", 2); }, "是"},
      // The town's marks are another store.
      {"town mark not read", Compare("剧情标记判断", R"("标记名": "喵", "运算符": "等于", "数值": 0)"),
       [](UI::Abyss&) { GameSave::Town::MarkPush("喵", 2); }, "是"},
      {"mark exists", Compare("剧情标记是否存在", R"("标记名": "喵")"),
       [](UI::Abyss&) { GameSave::Abyss::MarkPush("喵", 0); }, "是"},
      {"mark only in town", Compare("剧情标记是否存在", R"("标记名": "喵")"),
       [](UI::Abyss&) { GameSave::Town::MarkPush("喵", 1); }, "否"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so leftovers would leak. Without this, the 30 from the first
    // case plus 29 would make 59, and "money short" would wrongly hold.
    GameSave::ClearForTests();
    abyss->_abyssBackpackItem.clear();
    Battle::Display::Player = {};
    // The setup has to precede Branch, since the comparison is made during the run's first frame.
    c.setup(*abyss);
    Branch(c.action);
    EXPECT_EQ(State(), c.state);
  }
}

TEST_F(AbyssTestsActionsTest, AttributeTestsOfAnotherCharacterOrNoAttributeWarnAndAreFalse) {
  // With 50 held, "more than 0" would be true if the money were read, so the 否 below comes from
  // the character.
  GameSave::Player::AddMoney(50);
  Branch(Compare("判断属性", R"("人物": "漓梦", "属性": "金币", "运算符": "大于", "数值": 0)"));
  EXPECT_EQ(State(), "否");
  EXPECT_TRUE(Logged(engine::LogType::Warning, "警告暂不支持主角以外的人物"));
  // The bound is 0 with "at least", so an absent attribute treated as 0 would pass. The expected 否
  // shows that no comparison is made.
  Branch(Compare("判断属性", R"("属性": "空值", "运算符": "大于等于", "数值": 0)"));
  EXPECT_EQ(State(), "否");
  EXPECT_TRUE(Logged(engine::LogType::Warning, "警告 空值 属性不存在"));
}

TEST_F(AbyssTestsActionsTest, MarksAreTheAbyssesAndTheirChangesFinish) {
  // The same name in the town's store. An increment that read this one would give 11 instead of 1.
  GameSave::Town::MarkPush("喵", 10);
  struct Step {
    const char* action;
    const char* mark;
    int value;
  };
  // The order matters, as each step starts from the value the last one left: 喵 goes 1, 2, 7, 6. 汪
  // was never set and counts down from 0 to -1.
  const Step steps[] = {
      {R"({"action": "Fsm.Abyss.剧情标记自增", "标记名": "喵"})", "喵", 1},
      {R"({"action": "Fsm.Abyss.剧情标记自增", "标记名": "喵"})", "喵", 2},
      {R"({"action": "Fsm.Abyss.剧情标记设置", "标记名": "喵", "标记数": 7})", "喵", 7},
      {R"({"action": "Fsm.Abyss.剧情标记自减", "标记名": "喵"})", "喵", 6},
      {R"({"action": "Fsm.Abyss.剧情标记自减", "标记名": "汪"})", "汪", -1},
      // A saved mark at the int range's bounds stays there.
      {R"({"action": "Fsm.Abyss.剧情标记设置", "标记名": "顶", "标记数": 2147483647})", "顶", INT_MAX},
      {R"({"action": "Fsm.Abyss.剧情标记自增", "标记名": "顶"})", "顶", INT_MAX},
      {R"({"action": "Fsm.Abyss.剧情标记设置", "标记名": "底", "标记数": -2147483648})", "底", INT_MIN},
      {R"({"action": "Fsm.Abyss.剧情标记自减", "标记名": "底"})", "底", INT_MIN},
  };
  for (const Step& step : steps) {
    Finishing(step.action);
    EXPECT_EQ(State(), "完") << step.action;
    EXPECT_EQ(GameSave::Abyss::MarkPull(step.mark), step.value) << step.action;
  }
  EXPECT_EQ(GameSave::Town::MarkPull("喵"), 10) << "the town's mark is untouched";
  // Asks for existence rather than a count, since a mark may exist with count 0.
  EXPECT_FALSE(GameSave::Town::MarkHas("汪"));
}

TEST_F(AbyssTestsActionsTest, AnAchievementIsGrantedOnceAndOnlyThenFinishes) {
  std::vector<Event::Msg::Push3> toasts;
  struct Toasts {
    // A local class cannot use the test's local variables, so the list is reached through a
    // pointer.
    std::vector<Event::Msg::Push3>* seen;
    void Heard(const Event::Msg::Push3& t) { seen->push_back(t); }
  } listener{&toasts};
  EventManager::Register(&listener, &Toasts::Heard);
  const std::string grant = R"({"action": "Fsm.Abyss.获取成就", "成就id": 5001})";
  Finishing(grant);
  EXPECT_EQ(State(), "完");
  EXPECT_EQ(GameSave::Player::AchNow, std::vector<int>{5001});
  // Has to stop the test on failure, because the next line indexes the first toast.
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0].msg2, "初入深渊");
  // A fresh story object runs the same grant, so what holds it back is the saved achievement and
  // not the state of the earlier action.
  Finishing(grant);
  EXPECT_EQ(State(), "A") << "held already: nothing, no finish";
  // Called directly, without a template. An id without a row returns false and leaves both the
  // list and the toast count as the first grant left them.
  EXPECT_FALSE(Fsm::Abyss::获取成就::Grant(5099)) << "no row: nothing";
  EXPECT_EQ(GameSave::Player::AchNow, std::vector<int>{5001});
  EXPECT_EQ(toasts.size(), 1u);
  EventManager::Unregister(&listener, &Toasts::Heard);
}

TEST_F(AbyssTestsActionsTest, AchievementAndTalentTestsSendTheirOwnEvents) {
  const std::string held = R"({"action": "Fsm.Abyss.判断成就", "成就id": 5001, "已获取成就执行": "有", "未获取成就执行": "没有"})";
  // The talent test also takes its id from a field called 成就id, here holding talent 1015.
  const std::string talent = R"({"action": "Fsm.Abyss.判断天赋", "成就id": 1015, "已有天赋执行": "有", "未有天赋执行": "没有"})";
  Branch(held, "有", "没有");
  EXPECT_EQ(State(), "否");
  Branch(talent, "有", "没有");
  EXPECT_EQ(State(), "否");
  // Written straight into the save, so no grant or toast is involved. The same two templates then
  // take the other branch.
  GameSave::Player::AchNow.push_back(5001);
  Talents({1015});
  Branch(held, "有", "没有");
  EXPECT_EQ(State(), "是");
  Branch(talent, "有", "没有");
  EXPECT_EQ(State(), "是");
}

TEST_F(AbyssTestsActionsTest, TeamTestsCountTheLineUpAndFindAPartnerInIt) {
  const std::string more = R"({"action": "Fsm.Abyss.队伍人数是否大于一", "条件成立": "有伴", "条件不成立": "独行"})";
  const auto member = [](const char* who) {
    return std::string(R"({"action": "Fsm.Abyss.判断某人是否在队伍中", "人物": ")") + who +
           R"(", "条件成立": "有伴", "条件不成立": "独行"})";
  };
  struct Case {
    std::string action;
    const char* alone;
    const char* withPartner;
  };
  // The count includes the protagonist: alone it is 1, which is not more than one, and with
  // partner 101 it is 2. 沐橙 is in neither line-up, so a partner being present is not enough.
  const Case cases[] = {
      {more, "否", "是"}, {member("星云"), "是", "是"}, {member("漓梦"), "否", "是"}, {member("沐橙"), "否", "否"}};
  // The solo round has to come first, because nothing takes the partner out again.
  for (bool partner : {false, true}) {
    if (partner) {
      Team({101});
      // Follows the change of line-up, as in the base fixture's SetUp.
      bm->Input();
    }
    for (const Case& c : cases) {
      Branch(c.action, "有伴", "独行");
      EXPECT_EQ(State(), partner ? c.withPartner : c.alone) << c.action;
    }
  }
}

}  // namespace
