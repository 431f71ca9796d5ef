// What the abyss's story actions change: the bags by given and random loot, money and return power
// with their lines, the layer and depth reports, fights and their two outcomes, the end of the
// layer's story, and a story run without its screen.
#include <string>
#include <vector>

#include "game/state/GameSaveAbyss.h"
#include "tests/game/story/AbyssStoryFixture.h"

namespace {

using AbyssEffectsTest = AbyssStoryFixture;
using Bag = std::vector<std::pair<int, int>>;

// State "A" holds these actions and leads nowhere.
std::string Holding(const std::string& actions) { return R"({"name": "A", "actions": [)" + actions + "]}"; }

// Reduces the expedition's bag to id and count pairs in bag order, so one comparison covers
// content, merging and order.
Bag Items(const UI::Abyss& abyss) {
  Bag bag;
  for (const auto& entry : abyss._abyssBackpackItem) bag.emplace_back(entry.ID, entry.Quantity);
  return bag;
}

TEST_F(AbyssEffectsTest, RandomItemsCountAnIdDrawnAgainInItsEntry) {
  for (int id : {3101, 3201, 3202, 3203}) Item(id, "物" + std::to_string(id));
  Sys::JsReader::QualityItem.Set(1, {3101});
  Sys::JsReader::QualityItem.Set(2, {3201, 3202, 3203});
  struct Case {
    std::string requests;
    std::vector<int> script;
    Bag bag;
  };
  // Each scripted number is an index into the pool of the requested quality. 1, 1, 1 draws 3202
  // three times into one entry of 3; 0, 2, 0 draws 3201, 3203, 3201, and the repeat raises the
  // first entry to 2 without moving it. The last case uses two pools in the order of its requests,
  // index 0 of quality 1 and index 2 of quality 2.
  const Case cases[] = {
      {R"([{"物品品质": 2, "物品数量": 3}])", {1, 1, 1}, {{3202, 3}}},
      {R"([{"物品品质": 2, "物品数量": 3}])", {0, 2, 0}, {{3201, 2}, {3203, 1}}},
      {R"([{"物品品质": 1, "物品数量": 1}, {"物品品质": 2, "物品数量": 1}])", {0, 2}, {{3101, 1}, {3203, 1}}},
  };
  for (const Case& c : cases) {
    // The cases share one screen and one source of draws, so loot and recorded ranges of the
    // previous case have to go first.
    abyss->_abyssBackpackItem.clear();
    draws->asked.clear();
    draws->script.assign(c.script.begin(), c.script.end());
    Run(Holding(R"({"action": "Fsm.Abyss.指定品质随机给予物品到深渊背包", "随机物品组": )" + c.requests + "}"));
    EXPECT_EQ(Items(*abyss), c.bag) << c.requests;
    // The last draw of each case is from quality 2, whose pool has three ids. The upper bound is
    // exclusive: 3 admits the indices 0 to 2.
    EXPECT_EQ(draws->asked.back(), std::make_pair(0, 3)) << "a uniform pick over the whole pool";
  }
}

TEST_F(AbyssEffectsTest, RandomEquipmentNeverDrawsTheLastOfItsQuality) {
  for (int id : {7001, 7002, 7003}) {
    Data::ItemData::EquipTable row;
    row.Name = "装" + std::to_string(id);
    Sys::JsReader::EquipTables.Set(id, row);
  }
  // The lists are counted from quality 1, so the 3 in the action's 装备id selects the third list.
  // That field holds a quality here, not the id of a piece.
  Data::GlobalData::EquipQuality = {{}, {}, {7001, 7002, 7003}, {}, {}, {}};
  draws->script = {1};
  Run(Holding(R"({"action": "Fsm.Abyss.指定品质随机给予装备到深渊背包", "装备id": 3})"));
  ASSERT_EQ(abyss->_abyssBackpackEquip.size(), 1u);
  EXPECT_EQ(abyss->_abyssBackpackEquip[0].ID, 7002);
  // Three ids are listed but the range is {0, 2} with an exclusive top, so 1 is the highest index
  // and 7002 the last id within reach.
  EXPECT_EQ(draws->asked, (std::vector<std::pair<int, int>>{{0, 2}}));
}

TEST_F(AbyssEffectsTest, MoneyAndReturnPowerStopAtZeroAndTheirLinesShowTheWholeAmount) {
  struct Case {
    std::string action;
    int money, power;
    std::string line;
  };
  // Gold and return power both start at 30, and each case also checks that the other one stays
  // there. 30 + 7 = 37 and 30 + 5 = 35, while 30 - 50 stops at 0 although the line still reports
  // the full 50.
  const Case cases[] = {
      {R"({"action": "Fsm.Abyss.增加金币", "数值": 7})", 37, 30, R"(<color="green">金币 +7)"},
      {R"({"action": "Fsm.Abyss.减少金币", "数值": 50})", 0, 30, R"(<color="red">金币 -50)"},
      {R"({"action": "Fsm.Abyss.增加回归之力", "数值": 5})", 30, 35, R"(<color="green">回归之力 +5)"},
      {R"({"action": "Fsm.Abyss.减少回归之力", "数值": 50})", 30, 0, R"(<color="red">回归之力 -50)"},
  };
  for (const Case& c : cases) {
    // AddMoney adds to what is there, so the gold is cleared first to make every case start from
    // 30.
    Data::GameSave::Player::ClearForTests();
    Data::GameSave::Player::AddMoney(30);
    abyss->goPowerGet = 30;
    Run(Holding(c.action));
    EXPECT_EQ(Data::GameSave::Player::GetMoney(), c.money) << c.action;
    EXPECT_EQ(abyss->goPowerGet, c.power) << c.action;
    EXPECT_EQ(LastText(), c.line) << c.action;
  }
}

TEST_F(AbyssEffectsTest, ReportsShowTheLayerAndDepthAndOnlyRaiseTheSavedDeepest) {
  Location(3, "幽暗洞窟");
  // The saved records lie deeper than the reports to come, 5 against 3 and 300 against 120. The
  // screen must follow the reports while the saved values hold; the second run, with 7 and 400,
  // passes both and raises them.
  Data::GameSave::Abyss::Layer = 5;
  Data::GameSave::Abyss::Level = 300;
  Run(Holding(R"({"action": "Fsm.Abyss.报告层数", "层数": 3}, {"action": "Fsm.Abyss.报告深度", "深度": 120})"));
  EXPECT_EQ(abyss->levelText->text, "第三层");
  EXPECT_EQ(abyss->levelName->text, "幽暗洞窟");
  EXPECT_EQ(abyss->_nowLayer, 3);
  EXPECT_EQ(abyss->depthText->text, "地下120米");
  EXPECT_EQ(abyss->_nowLevel, 120);
  EXPECT_EQ(Data::GameSave::Abyss::Layer, 5);
  EXPECT_EQ(Data::GameSave::Abyss::Level, 300);

  Run(Holding(R"({"action": "Fsm.Abyss.报告层数", "层数": 7}, {"action": "Fsm.Abyss.报告深度", "深度": 400})"));
  EXPECT_EQ(Data::GameSave::Abyss::Layer, 7);
  EXPECT_EQ(Data::GameSave::Abyss::Level, 400);
  // This action only updates the saved layer; it reports nothing to the screen.
  Run(Holding(R"({"action": "Fsm.Abyss.更新最大层数", "层数": 8})"));
  EXPECT_EQ(Data::GameSave::Abyss::Layer, 8);
  EXPECT_EQ(abyss->levelText->text, "第七层") << "the caption stays";
}

// A fight against 251 that wins to "胜" and loses to "败", whose states probe.
std::string StoryFight() {
  // Both outcome states run the probe on entry, which lets a test look at the game at the very
  // moment the event arrives.
  return R"({"name": "A", "actions": [{"action": "Fsm.Abyss.报告开始战斗", "怪物": [251], "战斗胜利": "胜", "战斗失败": "败"}],
             "transitions": [{"event": "胜", "to": "胜"}, {"event": "败", "to": "败"}]},
            {"name": "胜", "actions": [{"action": "Test.Probe"}]}, {"name": "败", "actions": [{"action": "Test.Probe"}]})";
}

TEST_F(AbyssEffectsTest, AWonFightPaysItsLootBeforeTheWinEvent) {
  Lowest();
  Item(3201, "毒针");
  Item(3202, "蜂蜡");
  Sys::JsReader::QualityItem.Set(2, {3201, 3202});
  EnemyRow(251, 1, 1);
  // Drop names a quality, not an item: 2 leads to the pool of 3201 and 3202, and the win pays one
  // 3201 from it.
  Sys::JsReader::RoleEnemyList.At(251).Drop = {2};
  Sys::JsReader::RoleEnemyList.At(251).DropProbability = {100};
  Sys::JsReader::BattleGold.Set(1, {6, 60});
  Sys::JsReader::BattleGoPower.Set(1, {4, 40});
  // Gives the newest card an option, so that its disappearance at the start of the fight can be
  // seen.
  abyss->LastMsgCard()->SetButton(0, "旧选项");
  Bag atWin;
  int moneyAtWin = -1;
  // Copies bag and gold while 胜 is being entered. Reading them after the fight would not show
  // whether the loot came before the event. The -1 in moneyAtWin stands out if the probe never
  // ran.
  Probe::onEnter = [&] {
    atWin = Items(*abyss);
    moneyAtWin = Data::GameSave::Player::GetMoney();
  };
  Run(StoryFight());
  EXPECT_EQ(Options(), std::vector<std::string>{}) << "the newest card's options are hidden";
  EXPECT_TRUE(bm->_battleStatus);
  // The story waits in A while the fight runs; only the outcome moves it on.
  EXPECT_EQ(State(), "A");
  // Bounded at 20 acts, so a fight that doesn't end fails the checks below instead of hanging the
  // test.
  for (int i = 0; i < 20 && bm->_battleStatus; ++i) Act();
  EXPECT_EQ(State(), "胜");
  EXPECT_EQ(atWin, (Bag{{3201, 1}})) << "in the bag before the event";
  EXPECT_EQ(moneyAtWin, 6);
  EXPECT_EQ(abyss->goPowerGet, 4);
  // Winning runs no curse step, in contrast to losing, which runs one.
  EXPECT_EQ(Drains(), 0);
}

TEST_F(AbyssEffectsTest, ALostFightSendsItsEventThenRunsOneCurseStep) {
  EnemyRow(251, 1, 1);
  Run(StoryFight());
  // Calls the defeat handler directly instead of playing a fight to a loss. It is copied into a
  // local first, so the call doesn't depend on the battle manager keeping its own.
  auto lost = bm->失败事件;
  ASSERT_TRUE(lost);
  lost();
  e.GetLoop().RunFrame(0.01);
  // The probe saw 败 with 0 curse steps done, and the count is 1 afterwards, which fixes the order:
  // event first, then the step.
  EXPECT_EQ(probed, (std::vector<Seen>{{0, "败", 0}}));
  EXPECT_EQ(Drains(), 1);
  EXPECT_TRUE(abyss->_abyssBackpackItem.empty());
}

TEST_F(AbyssEffectsTest, TheEndOfTheStoryCallsTheHostAndAStoryWithoutScreenStops) {
  Run(Holding(R"({"action": "Fsm.Abyss.流程图结束"})"));
  EXPECT_EQ(ends, 1);
  // With false the story gets no screen; an action that needs one must stop the machine and log
  // the reason.
  Run(Holding(R"({"action": "Fsm.Abyss.增加金币", "数值": 1})"), false);
  EXPECT_EQ(State(), "stopped");
  EXPECT_TRUE(Logged(engine::LogType::Error, "the story's host has no expedition screen"));
}

TEST_F(AbyssEffectsTest, ARandomBranchDrawsAsTheTownsDoes) {
  const std::string branch = R"({"name": "A", "actions": [{"action": "Fsm.Abyss.随机事件", "事件组": [{"触发概率": 0.25, "触发事件": "左"},
      {"触发概率": 0.25, "触发事件": "右"}], "未随机到的事件": "无"}], "transitions": [{"event": "左", "to": "左"},
      {"event": "右", "to": "右"}, {"event": "无", "to": "无"}]}, {"name": "左"}, {"name": "右"}, {"name": "无"})";
  // The chances add up in the order of the group, to 0.25 and then 0.5. A draw of 100 falls in the
  // first share, 300 passes it and falls in the second, and 600 passes both, so the event for no
  // hit is sent.
  for (auto [draw, to] : {std::pair{100, "左"}, {300, "右"}, {600, "无"}}) {
    draws->script = {draw};
    Run(branch);
    EXPECT_EQ(State(), to) << draw;
  }
}

}  // namespace
