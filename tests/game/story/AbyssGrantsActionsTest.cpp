// What the abyss's story actions give and change: gifts to the player's inventory, attributes (the
// saved points, the battle unit, the card, the refreshed status), favour, buffs through the battle
// engine, and the special event's order of sound, closing, event and curse step.
#include <string>
#include <vector>

#include "engine/core/NumberText.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/CanvasGroup.h"
#include "game/battle/Display.h"
#include "game/state/GameSavePartner.h"
#include "game/state/GameSavePlayer.h"
#include "game/ui/UIManager.h"
#include "tests/game/story/AbyssStoryFixture.h"

namespace {

using Data::GameSave;
using A = Battle::BattleAttr;

// Runs short JSON stories through the fixture's Run and compares the places where a change may
// land: the saved Player and Partner state, the protagonist's live battle unit, the cards in the
// message list and the status labels. Most checks come in pairs, one for what must change and one
// for what must not, so a test often takes Cards() or a value before the run as its baseline.
// Where order matters, the heard and probed records show the moment at which each step happened.
class AbyssGrantsActionsTest : public AbyssStoryFixture {
 protected:
  void SetUp() override {
    AbyssStoryFixture::SetUp();
    // Stories name the protagonist either as 星云 or as 100; this row holds the name under that id.
    Sys::JsReader::RoleFigureList.Set(100, Role("星云", "xingyun"));
    abyss->uiManager = &e.GetScene().Root().AddChild("UIManager").AddComponent<UIManager>();
  }
  // State "A" holds these actions and leads nowhere.
  static std::string Holding(const std::string& actions) { return R"({"name": "A", "actions": [)" + actions + "]}"; }
  // Goes through the card on each call, so the result follows the card's current figure. The
  // reference is mutable, which lets a test set starting values on it.
  Battle::Figure& Unit() const { return *bm->_myselfCard->_Figure; }
  std::size_t Cards() const { return abyss->msgList->ChildCount(); }
};

TEST_F(AbyssGrantsActionsTest, GiftsGoToTheInventoryAndTheDeepBagGiftToo) {
  Item(3101, "荧光蕈菇");
  Data::ItemData::EquipTable row;
  row.Name = "短剑";
  Sys::JsReader::EquipTables.Set(7001, row);
  // Taken before the run, as the list may already hold cards.
  const std::size_t cards = Cards();
  Run(Holding(R"({"action": "Fsm.Abyss.给予物品到玩家背包", "物品id": 3101, "物品数量": 2},
                 {"action": "Fsm.Abyss.给予装备到玩家背包", "装备id": 7001},
                 {"action": "Fsm.Abyss.给予装备到深渊背包", "装备id": 7001})"));
  EXPECT_EQ(GameSave::Player::GetItemQuantityInID(3101), 2);
  ASSERT_EQ(GameSave::Player::EquipList.size(), 2u);
  EXPECT_EQ(GameSave::Player::EquipList[0]->ID, 7001);
  EXPECT_EQ(GameSave::Player::EquipList[1]->ID, 7001);
  // Compares the shared pointers, not the contents: both pieces have the ID 7001, and a shared
  // instance would carry a later change of one over to the other.
  EXPECT_NE(GameSave::Player::EquipList[0], GameSave::Player::EquipList[1]) << "each a new instance";
  EXPECT_TRUE(abyss->_abyssBackpackItem.empty());
  EXPECT_TRUE(abyss->_abyssBackpackEquip.empty()) << "the deep-bag gift skips the expedition's bag";
  EXPECT_EQ(Cards(), cards) << "no card";
}

TEST_F(AbyssGrantsActionsTest, APrimaryChangeMovesTheSavedPointsAndTheUnitShowsItsLineAndIsReadRightAfter) {
  GameSave::Player::EventPoint.Set({A::CP, 10});
  Battle::Display::RefPlayer();
  // 力量 is stored as CP in two places, the saved points and the unit, and both start at 10. A
  // change reaching only one of them would show, since each is checked for 10 - 2 = 8.
  Unit().Set({A::CP, 10});
  // The test right after the change reads the new value: 8, not the 10 from before.
  Run(R"({"name": "A", "actions": [{"action": "Fsm.Abyss.减少属性", "人物": "星云", "属性": "力量", "减少的数值": 2},
           {"action": "Fsm.Abyss.判断属性", "属性": "力量", "运算符": "等于", "数值": 8, "条件成立执行": "是", "条件不成立执行": "否"}],
           "transitions": [{"event": "是", "to": "是"}, {"event": "否", "to": "否"}]}, {"name": "是"}, {"name": "否"})");
  EXPECT_EQ(GameSave::Player::EventPoint.Get(A::CP), 8);
  EXPECT_EQ(Unit().Get(A::CP), 8);
  EXPECT_EQ(LastText(), R"(<color="red">力量 减少了 2)");
  EXPECT_EQ(State(), "是");

  // The protagonist is given by id this time, and the amount builds on the first run: 8 + 3 = 11
  // in both places.
  Run(Holding(R"({"action": "Fsm.Abyss.增加属性", "人物": 100, "属性": "力量", "增加的数值": 3})"));
  EXPECT_EQ(GameSave::Player::EventPoint.Get(A::CP), 11);
  EXPECT_EQ(Unit().Get(A::CP), 11);
  EXPECT_EQ(LastText(), R"(<color="green">力量 增加了 3)");
  // The label shows GetOut, not the plain Get compared above, and is formatted by the same
  // NumberText call.
  EXPECT_EQ(abyss->cpText->text, engine::NumberText::FromDouble(Unit().GetOut(A::CP))) << "labels refreshed";
}

TEST_F(AbyssGrantsActionsTest, EnergyIsSilentOtherAttributesOnlyTheUnitsAndOtherCharactersNothing) {
  // Read from the unit, because the later checks are relative: attack + 3, whatever it starts
  // from.
  const double attack = Unit().Get(A::AP);
  const auto saved = GameSave::Player::EventPoint;
  const std::size_t cards = Cards();
  Run(Holding(R"({"action": "Fsm.Abyss.增加属性", "人物": "星云", "属性": "体力", "增加的数值": 5})"));
  // 体力 goes to Player::Energy and not to the unit, and it adds to the start value.
  EXPECT_EQ(GameSave::Player::Energy, GameSave::Player::StartEnergy + 5);
  EXPECT_EQ(Cards(), cards) << "no card for energy";

  Run(Holding(R"({"action": "Fsm.Abyss.增加属性", "人物": "星云", "属性": "攻击力", "增加的数值": 3})"));
  EXPECT_EQ(Unit().Get(A::AP), attack + 3);
  EXPECT_EQ(GameSave::Player::EventPoint, saved) << "the saved points hold only the primaries";
  EXPECT_EQ(LastText(), R"(<color="green">攻击力 增加了 3)");

  // A new baseline, since the 攻击力 change just before added a card of its own.
  const std::size_t before = Cards();
  Run(Holding(R"({"action": "Fsm.Abyss.减少属性", "人物": "漓梦", "属性": "体力", "减少的数值": 5},
                 {"action": "Fsm.Abyss.减少属性", "人物": "漓梦", "属性": "攻击力", "减少的数值": 5})"));
  // The -5 for the other character must not reach the protagonist: energy keeps its +5 and attack
  // its +3.
  EXPECT_EQ(GameSave::Player::Energy, GameSave::Player::StartEnergy + 5);
  EXPECT_EQ(Unit().Get(A::AP), attack + 3);
  EXPECT_EQ(Cards(), before) << "only the protagonist changes";
}

TEST_F(AbyssGrantsActionsTest, FavourChangesWithoutACardAndOf101UnlessTold) {
  const std::size_t cards = Cards();
  // The first action names nobody and goes to 101, giving 15. 沐橙 is 102 and ends at 8 - 3 = 5.
  Run(Holding(R"({"action": "Fsm.Abyss.增加好感度", "增加的好感度": 15},
                 {"action": "Fsm.Abyss.增加好感度", "人物": "沐橙", "增加的好感度": 8},
                 {"action": "Fsm.Abyss.减少好感度", "人物": "沐橙", "减少的好感度": 3})"));
  EXPECT_EQ(GameSave::Partner::GetPartner(101), 15);
  EXPECT_EQ(GameSave::Partner::GetPartner(102), 5);
  Run(Holding(R"({"action": "Fsm.Abyss.减少好感度", "减少的好感度": 20})"));
  // 15 - 20 stops at 0.
  EXPECT_EQ(GameSave::Partner::GetPartner(101), 0);
  EXPECT_EQ(Cards(), cards);
}

TEST_F(AbyssGrantsActionsTest, BuffsGoThroughTheBattleEngineToTheGroup) {
  BuffRow(4004, A::AP, 0, 5, 3, "勇猛");
  Team({101});
  bm->Input();
  auto has = [this](int id) { return Card(id)._Figure->HasBuff(4004); };
  // The buff is given by name here and by its id 4004 further down; both forms must lead to the
  // same row.
  Run(Holding(R"({"action": "Fsm.Abyss.指定类型的所有人增加Buff", "Buff": "勇猛", "类别": "己方所有人"})"));
  EXPECT_TRUE(has(100));
  EXPECT_TRUE(has(101));

  // Removing takes it from one member only, drawn among the group.
  draws->script = {1};
  Run(Holding(R"({"action": "Fsm.Abyss.指定类型的所有人去除Buff", "Buff": 4004, "类别": "己方所有人"})"));
  EXPECT_TRUE(has(100));
  EXPECT_FALSE(has(101));
  // Two members in the group give the range 0 to 2, upper end excluded; the scripted 1 therefore
  // picked 101, the second.
  EXPECT_EQ(draws->asked.back(), std::make_pair(0, 2));

  // The single scripted 0 serves the removal and takes the buff from 100. The gift after it is
  // limited to partners, so 100 stays without the buff.
  draws->script = {0};
  Run(Holding(R"({"action": "Fsm.Abyss.指定类型的所有人去除Buff", "Buff": 4004, "类别": "己方所有人"},
                 {"action": "Fsm.Abyss.指定类型的随机一人增加Buff", "Buff": 4004, "类别": "仅伙伴"})"));
  EXPECT_FALSE(has(100));
  EXPECT_TRUE(has(101)) << "the only partner, without a draw";
}

TEST_F(AbyssGrantsActionsTest, ASpecialEventSoundsClosesAndSendsBeforeItsCurseStep) {
  auto& window = *abyss->abyssSpecialWindow;
  // Both flags must be set for the window to count as open to input; a missing group counts as
  // closed.
  const auto takesInput = [&window] {
    auto* group = window.Owner().GetComponent<engine::CanvasGroup>();
    return group && group->blocksRaycasts && group->interactable;
  };
  bool closingAtEvent = false;
  bool inputAtEvent = false;
  // Setting this hook replaces the default one, so the moment has to be recorded here as well for
  // the order check below. The two flags are read at the same instant, while the event is being
  // handled.
  Probe::onEnter = [&] {
    probed.push_back(Moment());
    closingAtEvent = window.Owner().GetComponent<engine::Animator>()->CurrentState() == "Close";
    inputAtEvent = takesInput();
  };
  Run(R"({"name": "A", "description": "一汪泉水。", "actions": [{"action": "Fsm.Abyss.显示特殊事件对话框",
           "选项": [{"按钮文本": "喝一口", "触发事件": "左"}, {"触发事件": "右"}]}],
           "transitions": [{"event": "左", "to": "左"}, {"event": "右", "to": "右"}]},
          {"name": "左", "actions": [{"action": "Test.Probe"}]}, {"name": "右", "actions": [{"action": "Test.Probe"}]})");
  EXPECT_EQ(window.infoText->text, "一汪泉水。");
  // An option without its own text gets 点击继续 in this window, even beside a captioned one.
  EXPECT_EQ(Shown<UI::AbyssSpecialSelectButton>(*window.buttonGroup), (std::vector<std::string>{"喝一口", "点击继续"}));
  EXPECT_TRUE(takesInput()) << "opened";
  // The buttons stand in the order of the options, so child 1 sends 右. Both are fetched before the
  // press because the other one is pressed afterwards.
  auto& second = *window.buttonGroup->Child(1)->GetComponent<UI::AbyssSpecialSelectButton>()->selfBtn;
  auto& first = *window.buttonGroup->Child(0)->GetComponent<UI::AbyssSpecialSelectButton>()->selfBtn;
  Press(second);
  // The sound was heard with the story still in A and no curse step done, so it comes before the
  // event.
  EXPECT_EQ(heard, (std::vector<Seen>{{0, "A", 0}}));
  EXPECT_EQ(probed, (std::vector<Seen>{{0, "右", 0}})) << "the event before the curse step";
  EXPECT_TRUE(closingAtEvent) << "the closing was started";
  EXPECT_TRUE(inputAtEvent) << "and not awaited";
  EXPECT_EQ(Drains(), 1);
  // Pressing the other option must not run a second step or send 左, though its button can still be
  // reached while the window closes.
  Press(first);
  EXPECT_EQ(Drains(), 1) << "one press only";
  EXPECT_EQ(State(), "右");
  // Running the loop lets the closing finish; only then does the window stop taking input.
  e.GetLoop().RunFor(250);
  EXPECT_FALSE(takesInput());
}

}  // namespace
