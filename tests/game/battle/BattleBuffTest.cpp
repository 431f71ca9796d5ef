// Buffs on the player side, the curse drain and the buff tick of an exploration step, the story's
// buff operations, food and the draw of an enemy's attack buff.
#include <string>
#include <vector>

#include "game/abyss/AbyssMsgCard.h"
#include "tests/game/battle/BattleLoopFixture.h"

namespace {

using BattleBuffTest = BattleLoopFixture;
using Group = EnumGroup::BuffObject;

// A partner's card with these values after the line-up.
void SetCard(UI::BattleCharacterCard& card, int maxHp, int hp, int cv = 50) {
  card.SetMaxHp(maxHp);
  card.SetHp(hp, false);
  // The card's current CV ends up at this maximum too: with 12, a first drain of 5 leaves 7. Tests
  // that need less call SetCv afterwards.
  card.SetMaxCv(cv);
}

std::vector<int> Ids(const std::vector<Battle::Buff>& buffs) {
  std::vector<int> ids;
  for (const auto& b : buffs) ids.push_back(b.BuffID);
  return ids;
}

// CV goes 12, 7, 2, 0 at 5 a step. The step that reaches 0 already costs health, 24 of the maximum
// 80, and so does each later one; with talent 1013 it is 8. The loss follows maximum health, since
// 56 also drops by 24. The member is listed as cursed only in the step that empties its CV.
TEST_F(BattleBuffTest, TheCurseDrainsToZeroThenTakesHealthEveryStepAndListsTheMemberOnce) {
  struct Step {
    int cv, hp;
    std::vector<int> cursed, dead;
  };
  const struct {
    int talent;
    std::vector<Step> steps;
  } cases[] = {
      {0, {{7, 80, {}, {}}, {2, 80, {}, {}}, {0, 56, {101}, {}}, {0, 32, {}, {}}}},
      {1013, {{7, 80, {}, {}}, {2, 80, {}, {}}, {0, 72, {101}, {}}, {0, 64, {}, {}}}},
  };
  for (const auto& c : cases) {
    Team({101});
    Talents({c.talent});
    Protagonist(100, 1, 500);
    bm->Input();
    SetCard(Card(101), 80, 80, 12);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const auto [cursed, dead] = bm->FigureCvDel(5);
      const Step& want = c.steps[i];
      EXPECT_EQ(Card(101).GetCv(), want.cv) << c.talent << " step " << i + 1;
      EXPECT_EQ(Card(101).GetHp(), want.hp) << c.talent << " step " << i + 1;
      EXPECT_EQ(cursed, want.cursed) << c.talent << " step " << i + 1;
      EXPECT_EQ(dead, want.dead) << c.talent << " step " << i + 1;
    }
    // The protagonist is drained by the same calls: 500 - 4 × 5.
    EXPECT_EQ(Card(100).GetCv(), 480);
  }
}

TEST_F(BattleBuffTest, ACursedMemberRaisedAgainIsNotRelistedAndDiesOfTheCurse) {
  Team({101});
  Protagonist(100, 1, 500);
  bm->Input();
  SetCard(Card(101), 80, 30, 5);
  EXPECT_EQ(bm->FigureCvDel(5).first, std::vector<int>{101});
  // Raising CV above 0 does not make the member count as newly cursed. The first step left 30 - 24
  // = 6 health, so the next loss of 24 kills.
  Card(101).SetCv(3);
  auto [cursed, dead] = bm->FigureCvDel(5);
  EXPECT_TRUE(cursed.empty());
  EXPECT_EQ(dead, std::vector<int>{101});
  EXPECT_TRUE(bm->_figureCards.empty());
  // The one card left is the protagonist's.
  EXPECT_EQ(bm->figureContent->ChildCount(), 1u);
  EXPECT_EQ(Order(), std::vector<std::string>{"星云"});
}

TEST_F(BattleBuffTest, APartnerFallenInAFightIsReportedDeadAtTheNextCurseStep) {
  Team({101});
  bm->Input();
  // Health 0 alone leaves the card in the line-up; the next curse step removes and reports it, and
  // the step after that has nothing more to report.
  Card(101).SetHp(0, false);
  EXPECT_EQ(bm->FigureCvDel(1).second, std::vector<int>{101});
  EXPECT_TRUE(bm->_figureCards.empty());
  EXPECT_TRUE(bm->FigureCvDel(1).second.empty());
}

TEST_F(BattleBuffTest, AFlatHealthBuffActsAtTheTickAndAgainWhenFoodIsEatenCountingOneRound) {
  Team({101});
  BuffRow(4001, A::HP, 1, -5, 3);
  bm->Input();
  SetCard(Card(101), 100, 50);
  // A group entry is the rounds left, then the buff id.
  Card(101)._Figure->buffGroup.push_back({3, 4001});
  EXPECT_TRUE(bm->FigureBuffDel().empty());
  EXPECT_EQ(Card(101).GetHp(), 45);
  // Eating applies the buff once more, 45 to 40, but uses up no round: of the two applications
  // only the tick took 3 down to 2.
  bm->RefEatFood();
  EXPECT_EQ(Card(101).GetHp(), 40);
  EXPECT_EQ(Card(101)._Figure->buffGroup[0].Round, 2);
}

// Type 2 is a share and type 1 a flat amount. A share of HP is taken from the card's maximum and
// changes its health, while other attributes change on the unit and leave the card's health at 50.
TEST_F(BattleBuffTest, SharesAndFlatAmountsOnTheCardAndOnTheUnit) {
  const struct {
    A attr;
    int type;
    double value;
    bool counting;
    double hp, buffValue;  // the card's health after, and what the buff adds to the attribute
  } cases[] = {
      {A::HP, 2, 0.1, true, 59, 0},   // 95 × 0.1 = 9.5 → 9
      {A::HP, 2, -0.1, false, 41, 0},  // toward zero: −9
      {A::DF, 2, 0.1, true, 50, 2},   // ceil(14 × 0.1)
      {A::CP, 1, 1.5, true, 50, 1.5},
      {A::CP, 1, 1.5, false, 50, 1},  // without counting a flat amount is truncated
  };
  for (const auto& c : cases) {
    Team({101});
    BuffRow(4002, c.attr, c.type, c.value, 5);
    bm->Input();
    SetCard(Card(101), 95, 50);
    Battle::Figure& unit = *Card(101)._Figure;
    unit.Set({A::DF, 14});
    unit.buffGroup.push_back({5, 4002});
    // RefBuff uses up a round, 5 to 4; NoRoundRefBuff applies the same buff and leaves 5.
    if (c.counting) bm->RefBuff(Entry(101));
    else bm->NoRoundRefBuff(Entry(101));
    EXPECT_EQ(Card(101).GetHp(), c.hp) << static_cast<int>(c.attr) << " " << c.value;
    // GetPoint includes the buffs and Get does not, so the difference is the buff's part.
    EXPECT_DOUBLE_EQ(unit.GetPoint(c.attr) - unit.Get(c.attr), c.buffValue) << static_cast<int>(c.attr);
    EXPECT_EQ(unit.buffGroup[0].Round, c.counting ? 4 : 5);
  }
}

// The pass gives the protagonist 1 health, 10 to 11, and then loses member 101. Removing that
// entry starts the pass over, so the protagonist gains another 1 and ends at 12.
TEST_F(BattleBuffTest, AMiddleEntryDyingOfABuffRestartsThePassSoTheFirstTicksTwice) {
  Team({101, 102});
  BuffRow(4003, A::HP, 1, 1, -1);
  BuffRow(4004, A::HP, 1, -1000, 2);
  bm->Input();
  SetCard(Card(100), 100, 10);
  SetCard(Card(101), 100, 100);
  Card(100)._Figure->buffGroup.push_back({-1, 4003});
  Card(101)._Figure->buffGroup.push_back({2, 4004});
  EXPECT_EQ(bm->FigureBuffDel(), std::vector<int>{101});
  EXPECT_EQ(Card(100).GetHp(), 12);
  EXPECT_EQ(Order(), (std::vector<std::string>{"星云", "沐橙"}));
  ASSERT_EQ(bm->_figureCards.size(), 1u);
  EXPECT_EQ(bm->figureContent->ChildCount(), 2u);
}

// A partner's card is removed on death, but the protagonist's is only hidden, because its status
// must stay readable and changeable afterwards.
TEST_F(BattleBuffTest, TheProtagonistDyingOfABuffIsListedHiddenAndKept) {
  Team({101});
  BuffRow(4004, A::HP, 1, -1000, 2);
  bm->Input();
  Card(100)._Figure->buffGroup.push_back({2, 4004});
  EXPECT_EQ(bm->FigureBuffDel(), std::vector<int>{100});
  EXPECT_EQ(Order(), std::vector<std::string>{"漓梦"});
  ASSERT_TRUE(bm->_myselfCard);
  EXPECT_FALSE(bm->_myselfCard->Owner().ActiveSelf());
  ASSERT_NE(bm->GetPlayerStatus(), nullptr);
  const double ph = bm->GetPlayerStatus()->Get(A::PH);
  // The value is added to the attribute and does not replace it.
  bm->SetPlayerMainAttrInfo({A::PH, 3});
  EXPECT_EQ(bm->GetPlayerStatus()->Get(A::PH), ph + 3);
}

// Group 0 is everyone, 1 the protagonist and 2 the partners. Group 2 without partners still writes
// its line, with no name in it; 3 matches no group, so it gives nothing and writes nothing.
TEST_F(BattleBuffTest, AddAllUnitBuffGivesTheGroupTheBuffAndWritesItsLine) {
  const struct {
    std::vector<int> team;
    int group;
    std::vector<int> given;
    const char* line;  // null: none
  } cases[] = {
      {{101, 102}, 0, {100, 101, 102}, "<color=green>我方全体 获得Buff 勇气"},
      {{101, 102}, 1, {100}, "<color=green>主角 获得Buff 勇气"},
      {{101, 102}, 2, {101, 102}, "<color=green>漓梦,沐橙 获得Buff 勇气"},
      {{}, 2, {}, "<color=green> 获得Buff 勇气"},
      {{101, 102}, 3, {}, nullptr},
  };
  BuffRow(4100, A::CP, 1, 1, 5, "勇气");
  for (const auto& c : cases) {
    // Each case starts from an empty save, so the team of the case before does not carry over.
    Data::GameSave::ClearForTests();
    Team(c.team);
    bm->Input();
    // The message list is emptied so that the count below covers this case's line alone.
    abyss->msgList->DestroyChildren();
    bm->AddAllUnitBuff(4100, static_cast<Group>(c.group));
    std::vector<int> given;
    for (const auto& entry : bm->GetAllFigure())
      if (entry.Bcc->_Figure->HasBuff(4100)) {
        given.push_back(entry.Bcc->id);
        EXPECT_EQ(entry.Bcc->_Figure->buffGroup[0].Round, 4) << c.group;  // it acted at once
      }
    EXPECT_EQ(given, c.given) << c.group;
    ASSERT_EQ(abyss->msgList->ChildCount(), c.line ? 1u : 0u) << c.group;
    if (c.line) {
      EXPECT_EQ(abyss->msgList->Child(0)->GetComponent<UI::AbyssMsgCard>()->talkText->text, c.line);
    }
  }
}

TEST_F(BattleBuffTest, AddBuffAndDelBuffActOnTheOneMemberDrawn) {
  Team({101, 102});
  BuffRow(4100, A::CP, 1, 1, 5, "勇气");
  BuffRow(4101, A::HP, 1, 5, 1, "回复");
  bm->Input();
  // The draw is an index into the group's members: 1 of {101, 102} is 102.
  draws->script = {1};
  bm->AddBuff(4100, Group::仅伙伴);
  EXPECT_EQ(Ids(Card(102)._Figure->buffGroup), std::vector<int>{4100});
  EXPECT_TRUE(Card(101)._Figure->buffGroup.empty());
  EXPECT_EQ(draws->asked.back(), (std::pair<int, int>{0, 2}));

  draws->script = {0};
  // The draw does not look for a holder of the buff. Index 0 is 101, which lacks it, so nothing is
  // removed and no line is written.
  bm->DelBuff(4100, Group::仅伙伴);  // drawn: the one without it
  EXPECT_EQ(Ids(Card(102)._Figure->buffGroup), std::vector<int>{4100});
  draws->script = {1};
  bm->DelBuff(4100, Group::仅伙伴);
  EXPECT_TRUE(Card(102)._Figure->buffGroup.empty());

  // A one-round buff acts at once and is spent in the same application; no draw for one member.
  SetCard(Card(100), 100, 50);
  bm->AddBuff(4101, Group::仅主角);
  EXPECT_EQ(Card(100).GetHp(), 55);
  EXPECT_TRUE(Card(100)._Figure->buffGroup.empty());
  EXPECT_TRUE(draws->script.empty());

  std::vector<std::string> lines;
  for (std::size_t i = 0; i < abyss->msgList->ChildCount(); ++i)
    lines.push_back(abyss->msgList->Child(i)->GetComponent<UI::AbyssMsgCard>()->talkText->text);
  // Four calls leave three lines, since the removal that missed is silent. The last buff has its
  // line although it was already spent.
  EXPECT_EQ(lines, (std::vector<std::string>{"<color=green>沐橙 获得Buff 勇气", "沐橙 移除Buff 勇气",
                                             "<color=green>星云 获得Buff 回复"}));
}

TEST_F(BattleBuffTest, EatingFoodClearsAndGivesBuffsRestoresAndAppliesTheSide) {
  Team({101});
  BuffRow(4100, A::CP, 1, 1, 5);
  BuffRow(4101, A::HP, 1, 1, 3);
  BuffRow(4102, A::CP, 1, -2, 5);
  Data::ItemData::FoodTable food;
  food.Hp = 10;
  food.Cv = 5;
  food.GetBuff = {4100, 4101};
  food.ClearBuff = {4102};
  Sys::JsReader::FoodTables.Set(5001, food);
  bm->Input();
  SetCard(Card(101), 100, 50, 12);
  // Two below the maximum of 12, so the 5 from the food is cut to 2.
  Card(101).SetCv(10);
  auto& unit = *Card(101)._Figure;
  // 4100 is held with 2 rounds left and is also given by the food; 4102 is there to be cleared.
  unit.buffGroup = {{2, 4100}, {5, 4102}};

  bm->EatFood(Card(101), unit, 5001);
  EXPECT_EQ(Ids(unit.buffGroup), (std::vector<int>{4100, 4101}));
  EXPECT_EQ(unit.buffGroup[0].Round, 2);  // held already: not extended
  // The new buff acts at once but keeps its full 3 rounds, as eating counts none.
  EXPECT_EQ(unit.buffGroup[1].Round, 3);
  EXPECT_EQ(Card(101).GetHp(), 61);  // 10 eaten, 1 from the new buff
  EXPECT_EQ(Card(101).GetCv(), 12);

  // An unknown food id changes nothing on the card and is logged as an error.
  bm->EatFood(Card(101), unit, 5999);
  EXPECT_EQ(Card(101).GetHp(), 61);
  EXPECT_TRUE(sink->Contains(engine::LogType::Error, "5999"));
}

// Each pair is a buff id and a chance in percent, and one percent is ten numbers of the draw. With
// 20 and 10 the first buff owns 0 to 199, the second 200 to 299, and the rest up to 999 answers 0,
// no buff.
TEST_F(BattleBuffTest, TheAttackBuffDrawFallsInTheChancesBandsOrTheRest) {
  using Pairs = std::vector<std::array<int, 2>>;
  const struct {
    Pairs buffs;
    int draw;  // of [0, 1000)
    int buff;
  } cases[] = {
      {{}, 999, 0},
      {{{4005, 30}}, 299, 4005},
      {{{4005, 30}}, 300, 0},
      {{{4005, 100}}, 999, 4005},
      {{{4001, 20}, {4041, 10}}, 199, 4001},
      {{{4001, 20}, {4041, 10}}, 200, 4041},
      {{{4001, 20}, {4041, 10}}, 299, 4041},
      {{{4001, 20}, {4041, 10}}, 300, 0},
      {{{0, 50}}, 10, 0},
      {{{4001, 70}, {4041, 60}}, 1299, 4041},  // no rest: the chances' own sum
  };
  for (const auto& c : cases) {
    draws->script = {c.draw};
    EXPECT_EQ(BM::BuffAttack(c.buffs), c.buff) << c.buffs.size() << " draw " << c.draw;
  }
  // The last case's chances add up to 130 percent, so the bound grows to 1300 and 1299 still falls
  // in the second band.
  EXPECT_EQ(draws->asked.back(), (std::pair<int, int>{0, 1300}));
}

}  // namespace
