/*
 * Checks the comparison behind the condition actions, first alone and then through templates that
 * read the save. Each case prepares the save, and Branch runs one action whose two events lead to
 * the states "是" and "否", so the state after the first frame is the answer. The save has to be
 * ready before Branch, since that already runs the frame.
 */
#include <functional>
#include <string>

#include "game/state/GameSavePartner.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveTown.h"
#include "game/story/ConditionCompare.h"
#include "tests/game/story/TownStoryFixture.h"

namespace {

using Data::GameSave;

TEST(ConditionCompare, EachOperatorAndNumbersOutsideTheEnumeration) {
  struct Case {
    int op;
    double value;
    int number;
    bool holds;
  };
  // As the cases show, 0 is greater, 1 less, 2 equal, 3 at least and 4 at most; any other number
  // tested is false, whatever the values. The value keeps its fraction: 4.5 does not equal 4.
  const Case cases[] = {{0, 5, 4, true},  {0, 4, 4, false}, {1, 3, 4, true},  {1, 4, 4, false},
                        {2, 4, 4, true},  {2, 4.5, 4, false}, {3, 4, 4, true}, {3, 3, 4, false},
                        {4, 4, 4, true},  {4, 5, 4, false}, {5, 4, 4, false}, {7, 5, 4, false},
                        {-1, 5, 4, false}};
  for (const Case& c : cases)
    EXPECT_EQ(ConditionCompare::Holds(c.op, c.value, c.number), c.holds) << c.op << " " << c.value << " " << c.number;
}

class TownTests : public TownStoryTest {};

TEST_F(TownTests, EachTestReadsItsValueAndSendsAtOnce) {
  struct Case {
    const char* name;
    std::string action;
    std::function<void()> setup;
    const char* state;
    bool checkIds = true;
  };
  // Each event is given the same name as its field, which matches the names Branch uses by default
  // for its transitions.
  const auto with = [](const char* action, const char* more) {
    return std::string(R"({"action": ")") + action + "\", " + more +
           R"(, "条件成立执行": "条件成立执行", "条件不成立执行": "条件不成立执行"})";
  };
  // Several cases sit on a limit. Operator 7 is false although 3 is above 0, a partner not yet met
  // counts as favour 0, and a mark with the value 0 still exists. After a reset the run count is
  // 1. Item 9 is in no table, so taking back even 0 of it fails; only that case turns the id check
  // off.
  const Case cases[] = {
      {"day", with("Fsm.Universal.判断天数", R"("运算符": "大于等于", "数值": 3)"), [] { GameSave::Player::Day = 3; }, "是"},
      {"day below", with("Fsm.Universal.判断天数", R"("运算符": "大于等于", "数值": 3)"), [] { GameSave::Player::Day = 2; }, "否"},
      {"operator 7", with("Fsm.Universal.判断天数", R"("运算符": 7, "数值": 0)"), [] { GameSave::Player::Day = 3; }, "否"},
      {"first run", with("Fsm.Universal.判断轮回数", R"("运算符": "等于", "数值": 0)"), [] {}, "是"},
      {"second run", with("Fsm.Universal.判断轮回数", R"("运算符": "等于", "数值": 1)"), [] { GameSave::Player::Reset(); }, "是"},
      {"items", with("Fsm.Town.判断物品数量", R"("物品id": 3101, "运算符": "等于", "数值": 2)"),
       [] { GameSave::Player::PushItem(3101, 2); }, "是"},
      {"no items", with("Fsm.Town.判断物品数量", R"("物品id": 3101, "运算符": "大于", "数值": 0)"), [] {}, "否"},
      {"favour", with("Fsm.Town.判断好感度", R"("运算符": "大于等于", "数值": 20)"),
       [] { GameSave::Partner::AddPartner(101, 20); }, "是"},
      {"favour of one not met", with("Fsm.Town.判断好感度", R"("运算符": "等于", "数值": 0)"), [] {}, "是"},
      {"mark", with("Fsm.Town.剧情标记判断", R"("标记名": "来过", "运算符": "小于", "数值": 2)"),
       [] { GameSave::Town::MarkPush("来过", 1); }, "是"},
      {"energy", with("Fsm.Town.判断属性", R"("属性": "体力", "运算符": "大于", "数值": 39)"), [] {}, "是"},
      {"energy spent", with("Fsm.Town.判断属性", R"("属性": "体力", "运算符": "大于", "数值": 39)"),
       [] { GameSave::Player::Energy = 39; }, "否"},
      {"mark exists", with("Fsm.Town.剧情标记是否存在", R"("标记名": "来过")"), [] { GameSave::Town::MarkPush("来过", 0); }, "是"},
      {"mark absent", with("Fsm.Town.剧情标记是否存在", R"("标记名": "来过")"), [] {}, "否"},
      {"take back", with("Fsm.Town.收回物品", R"("物品id": 3101, "物品数量": 2)"), [] { GameSave::Player::PushItem(3101, 3); }, "是"},
      {"too few to take", with("Fsm.Town.收回物品", R"("物品id": 3101, "物品数量": 2)"),
       [] { GameSave::Player::PushItem(3101, 1); }, "否"},
      {"no such item", with("Fsm.Town.收回物品", R"("物品id": 9, "物品数量": 0)"), [] {}, "否", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared before the setup, or the items and marks of earlier cases would still count.
    GameSave::ClearForTests();
    c.setup();
    Branch(c.action, "条件成立执行", "条件不成立执行", c.checkIds);
    EXPECT_EQ(State(), c.state);
  }
}

TEST_F(TownTests, AttributeTestsOfAnotherCharacterOrNoAttributeWarnAndAreFalse) {
  // With 99 the condition would hold for the protagonist, so "否" shows that his energy is not used
  // for another character.
  GameSave::Player::Energy = 99;
  Branch(R"({"action": "Fsm.Town.判断属性", "人物": "漓梦", "属性": "体力", "运算符": "大于", "数值": 0,
            "条件成立执行": "条件成立执行", "条件不成立执行": "条件不成立执行"})");
  EXPECT_EQ(State(), "否");
  EXPECT_TRUE(Warned("警告暂不支持主角以外的人物"));
  // A missing attribute read as 0 would satisfy "at least 0"; the answer must be false all the
  // same.
  Branch(R"({"action": "Fsm.Town.判断属性", "属性": "空值", "运算符": "大于等于", "数值": 0,
            "条件成立执行": "条件成立执行", "条件不成立执行": "条件不成立执行"})");
  EXPECT_EQ(State(), "否");
  EXPECT_TRUE(Warned("警告 空值 属性不存在"));
}

TEST_F(TownTests, AchievementAndTalentTestsSendTheirOwnEvents) {
  GameSave::Player::AchNow.push_back(5019);
  // The events have other names here, so they are passed to Branch, which still maps the first to
  // "是" and the second to "否".
  Branch(R"({"action": "Fsm.Town.判断成就", "成就id": 5019, "已获取成就执行": "有", "未获取成就执行": "没有"})", "有", "没有");
  EXPECT_EQ(State(), "是");
  Branch(R"({"action": "Fsm.Town.判断天赋", "成就id": 1009, "已有天赋执行": "有", "未有天赋执行": "没有"})", "有", "没有");
  EXPECT_EQ(State(), "否");
  // The same talent test gave "否" before this line, so only the talent set here can turn the
  // answer.
  GameSave::Player::SetTalent(GameSave::Player::Talents{{1009, true}});
  Branch(R"({"action": "Fsm.Town.判断天赋", "成就id": 1009, "已有天赋执行": "有", "未有天赋执行": "没有"})", "有", "没有");
  EXPECT_EQ(State(), "是");
}

}  // namespace
