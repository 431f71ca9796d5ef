/*
 * Runs the actions that change the save or end a story, then compares energy, points, items,
 * achievements, marks and the state reached. Do puts the actions in one state and adds a dialogue,
 * so that a waiting change line becomes visible; tests that need more states write them for Run.
 * The random test replaces the global random source with a scripted one and puts the old one back
 * at the end.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/random/ScriptedSource.h"
#include "game/battle/BattleAttr.h"
#include "game/events/MsgEvents.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveTown.h"
#include "tests/game/story/TownStoryFixture.h"

namespace {

using Data::GameSave;
using Battle::BattleAttr;

class TownEffects : public TownStoryTest {
 protected:
  // One state "A" with these actions and a dialogue showing the first waiting line.
  void Do(const std::string& actions, bool checkIds = true) {
    Run(R"({"name": "A", "actions": [)" + actions + R"(, {"action": "Fsm.Town.设置显示文本"}]})", checkIds);
  }
  struct Toasts {
    std::vector<std::string> shown;
    // The three parts are joined so that a toast can be compared as one string.
    void On(const Event::Msg::Push3& p) { shown.push_back(p.msg + p.msg2 + p.msg3); }
  };
};

TEST_F(TownEffects, AttributeChangesOfTheProtagonistOnly) {
  struct Case {
    const char* name;
    std::string action;
    int energy;
    BattleAttr attr;
    int points;  // kUnchanged: the event points stay as they were
    const char* line;
  };
  constexpr int kUnchanged = -999;
  // Energy is added to the starting 40 and has no floor: 40 + 10 = 50, 40 - 45 = -5, and neither
  // leaves a line. A change for another character does nothing at all, and 防御 shows its line but
  // leaves the event points alone.
  const Case cases[] = {
      {"primary", R"({"action": "Fsm.Town.增加属性", "人物": "星云", "属性": "体质", "增加的数值": 2})", 40, BattleAttr::PH, 2,
       "<color=\"green\">体质+2"},
      {"energy", R"({"action": "Fsm.Town.增加属性", "人物": 100, "属性": "体力", "增加的数值": 10})", 50, BattleAttr::PH, kUnchanged, ""},
      {"energy below 0", R"({"action": "Fsm.Town.减少属性", "人物": 100, "属性": "体力", "减少的数值": 45})", -5, BattleAttr::PH,
       kUnchanged, ""},
      {"another character", R"({"action": "Fsm.Town.增加属性", "人物": "漓梦", "属性": "体质", "增加的数值": 2})", 40,
       BattleAttr::PH, kUnchanged, ""},
      {"not a primary", R"({"action": "Fsm.Town.增加属性", "人物": 100, "属性": "防御", "增加的数值": 3})", 40, BattleAttr::DF, kUnchanged,
       "<color=\"green\">防御+3"},
      {"lowered", R"({"action": "Fsm.Town.减少属性", "人物": 100, "属性": "魅力", "减少的数值": 1})", 40, BattleAttr::CH, 1,
       "<color=\"red\">魅力-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The save is static and would carry one case's changes into the next; clearing it also brings
    // the energy back to 40.
    GameSave::ClearForTests();
    // Taken after the clearing and before the action, as a copy that does not follow the save when
    // it changes.
    const Data::AttrAllValue before = GameSave::Player::EventPoint.Copy();
    Do(c.action);
    EXPECT_EQ(GameSave::Player::Energy, c.energy);
    if (c.points == kUnchanged)
      EXPECT_EQ(GameSave::Player::EventPoint, before);
    else
      EXPECT_EQ(GameSave::Player::EventPoint.Get(c.attr), c.points) << "a lowered primary stays at least 1";
    EXPECT_EQ(chart->addAttr->text, c.line);
  }
}

TEST_F(TownEffects, GiftsGoInOnlyForIdsTheTablesHave) {
  // No table has id 9, so the id check is off and the actions themselves have to skip it at run
  // time.
  Do(R"({"action": "Fsm.Town.给予物品", "物品id": 3101, "物品数量": 2}, {"action": "Fsm.Town.给予物品", "物品id": 9, "物品数量": 2},
        {"action": "Fsm.Town.给予装备", "装备id": 7001}, {"action": "Fsm.Town.给予装备", "装备id": 9})",
     false);
  EXPECT_EQ(GameSave::Player::GetItemQuantityInID(3101), 2);
  EXPECT_EQ(GameSave::Player::GetItemQuantityInID(9), 0);
  EXPECT_EQ(GameSave::Player::EquipList.size(), 1u);
}

TEST_F(TownEffects, AnAchievementIsGrantedOnceWithItsToast) {
  Toasts toasts;
  // The event manager is given the address of a local object, so the test must unregister it
  // before leaving.
  EventManager::Register<Event::Msg::Push3>(&toasts, &Toasts::On);
  const std::string grant = R"({"action": "Fsm.Town.获取成就", "成就id": 5019})";
  // Three grants leave one entry and one toast: the second repeats the id and the third has no
  // row. The toast takes the name 归来 from the fixture's row.
  Do(grant + "," + grant + R"(, {"action": "Fsm.Town.获取成就", "成就id": 9})", false);
  EXPECT_EQ(GameSave::Player::AchNow, std::vector<int>{5019});
  EXPECT_EQ(toasts.shown, std::vector<std::string>{"获取归来成就"});
  EventManager::Unregister<Event::Msg::Push3>(&toasts, &Toasts::On);
}

TEST_F(TownEffects, MarksCountFromNothing) {
  // A mark that was never set counts from 0, so one increase gives 1 and two decreases give -2.
  // Reaching B on FINISHED shows that A's actions all completed.
  Run(R"({"name": "A", "actions": [{"action": "Fsm.Town.剧情标记自增", "标记名": "来访"},
          {"action": "Fsm.Town.剧情标记自减", "标记名": "欠账"}, {"action": "Fsm.Town.剧情标记自减", "标记名": "欠账"},
          {"action": "Fsm.Town.剧情标记设置", "标记名": "礼物", "标记数": 7}],
        "transitions": [{"event": "FINISHED", "to": "B"}]}, {"name": "B"})");
  EXPECT_EQ(State(), "B");
  EXPECT_EQ(GameSave::Town::MarkPull("来访"), 1);
  EXPECT_EQ(GameSave::Town::MarkPull("欠账"), -2);
  EXPECT_EQ(GameSave::Town::MarkPull("礼物"), 7);
}

TEST_F(TownEffects, RandomBranchesByTheirBandsAndTheRest) {
  struct Case {
    const char* branches;
    int draw;  // -1: no draw
    const char* state;
  };
  // A draw lies in 0 to 999 and each branch takes a band as wide as its chance: with 0.25 twice, 0
  // to 249 is the first, 250 to 499 the second and 500 to 999 the rest. With 0.7 twice the bands
  // are 0 to 699 and 700 to 999.
  const Case cases[] = {
      {R"([{"触发概率": 0.25, "触发事件": "甲"}, {"触发概率": 0.25, "触发事件": "乙"}])", 0, "甲"},
      {R"([{"触发概率": 0.25, "触发事件": "甲"}, {"触发概率": 0.25, "触发事件": "乙"}])", 249, "甲"},
      {R"([{"触发概率": 0.25, "触发事件": "甲"}, {"触发概率": 0.25, "触发事件": "乙"}])", 250, "乙"},
      {R"([{"触发概率": 0.25, "触发事件": "甲"}, {"触发概率": 0.25, "触发事件": "乙"}])", 500, "无"},
      {R"([{"触发概率": 0.25, "触发事件": "甲"}, {"触发概率": 0.25, "触发事件": "乙"}])", 999, "无"},
      {"[]", 999, "无"},
      // Above 1: no rest, and the second branch keeps what is left below 1.
      {R"([{"触发概率": 0.7, "触发事件": "甲"}, {"触发概率": 0.7, "触发事件": "乙"}])", 699, "甲"},
      {R"([{"触发概率": 0.7, "触发事件": "甲"}, {"触发概率": 0.7, "触发事件": "乙"}])", 999, "乙"},
  };
  auto scripted = std::make_unique<engine::ScriptedSource>();
  // The reference is taken before the pointer is moved away. It stays valid only while the
  // scripted source is installed.
  engine::ScriptedSource& draws = *scripted;
  auto previous = engine::Random::Install(std::move(scripted));
  // This text closes the JSON of state "A" and adds the three states that the events lead to.
  const std::string ways = R"("transitions": [{"event": "甲", "to": "甲"}, {"event": "乙", "to": "乙"}, {"event": "无", "to": "无"}]},
                             {"name": "甲"}, {"name": "乙"}, {"name": "无"})";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.branches) + " " + std::to_string(c.draw));
    // The draw has to be queued before Run, because Run already plays the frame that uses it.
    draws.Int(c.draw);
    Run(R"({"name": "A", "actions": [{"action": "Fsm.Town.随机事件", "事件组": )" + std::string(c.branches) +
        R"(, "未随机到的事件": "无"}], )" + ways);
    EXPECT_EQ(State(), c.state);
  }
  // Without branches nothing is drawn and nothing sent.
  Run(R"({"name": "A", "actions": [{"action": "Fsm.Town.随机事件", "未随机到的事件": "无"}], )" + ways);
  EXPECT_EQ(State(), "A");
  // Nothing is left over, so the empty list used up its draw too, unlike the field left out above.
  EXPECT_EQ(draws.Remaining(), 0u);
  engine::Random::Install(std::move(previous));
}

TEST_F(TownEffects, TheEndAndTheSpecialWindowCloseTheDialogueAndCallTheEnd) {
  for (const char* end : {R"({"action": "Fsm.Town.流程图结束"})", R"({"action": "Fsm.Town.特殊窗口", "场景": "铁匠铺"})"}) {
    SCOPED_TRACE(end);
    // The counter belongs to the fixture and would add up over the two runs.
    ends = 0;
    Run(R"({"name": "A", "actions": [{"action": "Fsm.Town.设置对话框标题"}], "transitions": [{"event": "FINISHED", "to": "B"}]},
           {"name": "B", "actions": [)" + std::string(end) + "]}");
    EXPECT_EQ(State(), "B");
    EXPECT_FALSE(chart->IsOpen());
    EXPECT_EQ(ends, 1);
    EXPECT_NE(machine->Owner().GetComponent<TownFsmManager>(), nullptr) << "the host stays";
  }
}

TEST_F(TownEffects, AStoryWithoutItsHostOrWindowStopsNamingTheAction) {
  // The fixture's host is given a chart window but no game manager, which this action needs, so
  // the machine stops and the error names the action.
  Run(R"({"name": "A", "actions": [{"action": "Fsm.End.显示结局", "底图icon": "end1"}]})");
  EXPECT_EQ(State(), "stopped");
  EXPECT_TRUE(log->Contains(engine::LogType::Error, "\"Fsm.End.显示结局\": the story's host has no game manager"));
}

}  // namespace
