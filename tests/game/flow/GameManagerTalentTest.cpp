// The talent draw, the marks on the talent screen, the confirm and the intro.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/random/Random.h"
#include "engine/random/ScriptedSource.h"
#include "engine/widgets/Typewriter.h"
#include "game/events/AdEvents.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePlayer.h"
#include "game/ui/ExceptionWindow.h"
#include "game/ui/FirstWindow.h"
#include "game/ui/LoadDataWindow.h"
#include "tests/game/flow/RunStartFixture.h"

namespace {

using Player = Data::GameSave::Player;
using Marks = std::vector<std::pair<int, bool>>;

// Turns the talents into a plain list so that two sets compare by id, mark and order; the order
// matters because it is the order of the cards.
Marks Entries(const Player::Talents& talents) { return {talents.begin(), talents.end()}; }
Player::Talents Talents(const Marks& marks) {
  Player::Talents t;
  for (const auto& [id, on] : marks) t.Add(id, on);
  return t;
}
// Ten unmarked talents, two of each tier.
const Marks kTen{{101, false}, {102, false}, {201, false}, {202, false}, {301, false},
                 {302, false}, {401, false}, {402, false}, {501, false}, {502, false}};

TEST(AreaGet, BandsOfTheTierWeightsInSinglePrecision) {
  // Both edges of each band. The draws 0 to 999 split into widths of 500, 300, 140, 50 and 10, so
  // 499 still gives index 0 and 500 is the first draw to give index 1.
  const std::pair<int, int> cases[] = {{0, 0},   {499, 0}, {500, 1}, {799, 1}, {800, 2},
                                       {939, 2}, {940, 3}, {989, 3}, {990, 4}, {999, 4}};
  auto scripted = std::make_unique<engine::ScriptedSource>();
  // The reference is taken before the move. Installing moves only the pointer, so the script can
  // still be filled through it.
  engine::ScriptedSource& draws = *scripted;
  // The random source is shared by the whole process. The previous one is kept and put back at the
  // end, or later tests would draw from this script.
  auto previous = engine::Random::Install(std::move(scripted));
  for (const auto& [draw, index] : cases) {
    draws.Int(draw);
    EXPECT_EQ(GameManager::AreaGet(GameManager::TalentTierWeights), index) << "draw " << draw;
  }
  // The draw lies below the sum times 1000: 500 is outside [0, 500).
  const float halves[] = {0.25f, 0.25f};
  // 499 is the highest draw for a sum of 0.5. It lies past the first 0.25, so it lands in the
  // second band.
  draws.Int(499);
  EXPECT_EQ(GameManager::AreaGet(halves), 1);
  draws.Int(500);
  EXPECT_THROW(GameManager::AreaGet(halves), std::logic_error);
  // A sum below 0.001 draws nothing.
  const float tiny[] = {0.0004f, 0.0005f};
  EXPECT_EQ(GameManager::AreaGet(tiny), 0);
  EXPECT_EQ(draws.Remaining(), 0u);
  engine::Random::Install(std::move(previous));
}

// Random numbers come from a script, so each test states which talents are drawn and can check
// that the script was used up. Cards are addressed by position, 0 to 9, and talents by id;
// _disTalent holds the id shown at each position.
class TalentDraw : public RunStartFixture {
 protected:
  // An empty child leaves just the card's own path, which is how the tests press a card.
  std::string Card(int i, const char* child) { return "Canvas/StartManger/card" + std::to_string(i) + "/" + child; }
  // Returns card positions, not talent ids.
  std::set<int> MarkedCards() {
    std::set<int> marked;
    for (int i = 0; i < 10; ++i)
      if (Shown(Card(i, "imageisActive"))) marked.insert(i);
    return marked;
  }
  std::string Caption() { return Text("Canvas/StartManger/selectCount"); }
  // The screen opened on saved talents.
  void Reopen(const Marks& saved) {
    // The talents must be in place before the click: with saved talents the screen shows them, and
    // without any it draws new ones.
    Player::SetTalent(Talents(saved));
    Click("Canvas/StartMenu/startBtn");
  }
};

TEST_F(TalentDraw, AFreshRunDrawsTenDistinctTalentsByTierAndDrawsARepeatAgain) {
  // Each pair is a tier draw and then an index within that tier: (499, 3) gives the fourth talent
  // of tier 1, 104. The eighth pair gives 101 again, so it is dropped and a new tier and index are
  // drawn, (989, 2), which gives 403. Eleven pairs therefore make ten talents.
  for (auto [area, index] : std::vector<std::pair<int, int>>{{0, 0},     {499, 3},  {500, 0}, {799, 2},
                                                             {800, 0},   {939, 1},  {940, 0}, {0, 0},
                                                             {989, 2},   {990, 1},  {999, 0}})
    Draw(area, index);
  Click("Canvas/StartMenu/startBtn");
  const std::vector<int> ids{101, 104, 201, 203, 301, 302, 401, 403, 502, 501};
  EXPECT_EQ(GameManager::_disTalent, ids);
  // Nothing is left over, so the repeat cost exactly one extra pair.
  EXPECT_EQ(draws->Remaining(), 0u);
  Marks unmarked;
  for (int id : ids) unmarked.emplace_back(id, false);
  EXPECT_EQ(Entries(Player::GetTalent()), unmarked);
  EXPECT_EQ(Text(Card(0, "nameText")), "天赋101");
  EXPECT_EQ(Text(Card(9, "nameText")), "天赋501");
  EXPECT_EQ(Text(Card(9, "descText")), "说明501");
  EXPECT_EQ(MarkedCards(), std::set<int>{});
  EXPECT_EQ(Caption(), "请选择您的专属事件 (0/3)");
  EXPECT_TRUE(Group("Canvas/StartManger").interactable);
  // The draw saved the player's keys alone.
  EXPECT_EQ(Entries(store.Load("Player.TalentList", Player::Talents{})), unmarked);
  EXPECT_FALSE(store.LoadJson("Game.First").has_value());
}

TEST_F(TalentDraw, ARewardRedrawTakesSevenByWeightThenTwoOfTierFourAndOneOfTierFive) {
  // Two of the saved talents are marked, to show that a redraw does not keep them.
  Reopen({{101, true}, {102, false}, {201, true}});
  // The seven weighted pairs give 101, 102, 103, 401, 201, 202 and 203. The fixed tiers that
  // follow take an index alone, with no tier draw. Since 401 is already taken, the first tier 4
  // index is a repeat and a third one is needed to reach two new talents.
  for (auto [area, index] : std::vector<std::pair<int, int>>{
           {0, 0}, {0, 1}, {0, 2}, {940, 0}, {500, 0}, {500, 1}, {500, 2}})
    Draw(area, index);
  draws->Int(0).Int(1).Int(2);  // tier 4: 401 again, then 402 and 403
  draws->Int(1);                // tier 5: 502
  gm->OpenRefTalentAD();
  // The redraw waits for the video's end, so the script is used here and not when the button's
  // handler runs.
  EventManager::Broadcast(Event::Ad::AdPlayEndEvent{{}, true});
  const std::vector<int> ids{101, 102, 103, 401, 201, 202, 203, 402, 403, 502};
  EXPECT_EQ(GameManager::_disTalent, ids);
  EXPECT_EQ(draws->Remaining(), 0u);
  Marks unmarked;
  for (int id : ids) unmarked.emplace_back(id, false);
  EXPECT_EQ(Entries(Player::GetTalent()), unmarked) << "the redraw replaces marked talents too";
  EXPECT_TRUE(GameManager::_tmpTalent.empty());
  EXPECT_EQ(MarkedCards(), std::set<int>{});
  EXPECT_EQ(Text(Card(9, "nameText")), "天赋502");
}

TEST_F(TalentDraw, APoolThatCannotFinishTheDrawLogsTheShortageAndChangesNothing) {
  struct Case {
    const char* what;
    // Pairs of a tier and the number of talents it has.
    std::vector<std::pair<int, int>> pool;
    // Chooses the reward redraw, with its fixed places for tiers 4 and 5, over the plain draw of
    // ten.
    bool redraw;
    std::vector<std::pair<int, int>> weighted;  // the weighted draws taken before the shortage shows
    std::vector<int> fixedTier;                 // and the draws of a tier's index
    std::string error;
  };
  // The first two pools are refused before a number is drawn: one lacks tier 3, the other holds 5
  // + 1 + 1 + 1 + 1 = 9. The other two run short midway. Taking 401 and 402 by weight leaves one
  // tier 4 talent where two are needed, which shows before an index is drawn. Taking 501 and 502
  // lets tier 4 finish with indexes 0 and 1, and then tier 5 has none left.
  const Case cases[] = {
      {"a tier without talents", {{1, 4}, {2, 3}, {4, 3}, {5, 2}}, false, {}, {}, "[GM] 天赋抽取失败: 天赋表中没有 3 级天赋"},
      {"nine talents", {{1, 5}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, false, {}, {}, "[GM] 天赋抽取失败: 天赋表只有 9 个天赋可抽, 需要 10 个"},
      {"the weighted seven took two of the three tier-4 talents",
       {{1, 4}, {2, 3}, {3, 2}, {4, 3}, {5, 2}},
       true,
       {{0, 0}, {0, 1}, {0, 2}, {940, 0}, {940, 1}, {500, 0}, {500, 1}},
       {},
       "[GM] 天赋抽取失败: 天赋表只有 1 个未抽到的 4 级天赋, 需要 2 个"},
      {"the weighted seven took both tier-5 talents",
       {{1, 4}, {2, 3}, {3, 2}, {4, 3}, {5, 2}},
       true,
       {{0, 0}, {0, 1}, {0, 2}, {990, 0}, {990, 1}, {500, 0}, {500, 1}},
       {0, 1},
       "[GM] 天赋抽取失败: 天赋表只有 0 个未抽到的 5 级天赋, 需要 1 个"},
  };
  const Marks before{{101, true}, {201, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The full pool comes back before the screen opens, so each case starts from the same cards;
    // only then is the pool under test put in its place.
    Pool({{1, 4}, {2, 3}, {3, 2}, {4, 3}, {5, 2}});
    Reopen(before);
    Pool(c.pool);
    // Cleared so that an error logged by an earlier case cannot satisfy this one.
    sink->Clear();
    for (auto [area, index] : c.weighted) Draw(area, index);
    for (int index : c.fixedTier) draws->Int(index);
    if (c.redraw)
      gm->RandADTalent();
    else
      gm->RandTalent();
    EXPECT_TRUE(sink->Contains(engine::LogType::Error, c.error));
    // The draws made before the shortage are used up, yet the checks below find the saved talents,
    // the cards and the marks as they were. The new set must therefore replace the old one only
    // once it is complete.
    EXPECT_EQ(draws->Remaining(), 0u);
    EXPECT_EQ(Entries(Player::GetTalent()), before);
    EXPECT_EQ(GameManager::_disTalent, (std::vector<int>{101, 201}));
    // Marks are kept as card positions: 0 is the card of talent 101.
    EXPECT_EQ(GameManager::_tmpTalent, std::vector<int>{0});
    EXPECT_EQ(Text(Card(0, "nameText")), "天赋101");
    EXPECT_EQ(MarkedCards(), std::set<int>{0});
    // Reopen sets the talents in memory alone, so this key would appear only if the failed draw
    // had saved.
    EXPECT_FALSE(store.LoadJson("Player.TalentList").has_value());
  }
}

TEST_F(TalentDraw, MarksStopAtThreeAndFollowTheCaption) {
  Reopen(kTen);
  struct Step {
    int card;
    std::set<int> marked;
    std::string caption;
    bool refused;
  };
  const std::string three = "请选择您的专属事件 <color=#930000>(3/3)</color>";
  // The fourth mark, on card 3, is refused while three are set. Taking card 1 off makes room, and
  // the same press on card 3 then succeeds. The caption turns red only at three.
  const Step steps[] = {
      {0, {0}, "请选择您的专属事件 (1/3)", false},       {1, {0, 1}, "请选择您的专属事件 (2/3)", false},
      {2, {0, 1, 2}, three, false},                      {3, {0, 1, 2}, three, true},
      {1, {0, 2}, "请选择您的专属事件 (2/3)", false},    {3, {0, 2, 3}, three, false},
      {0, {2, 3}, "请选择您的专属事件 (2/3)", false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE("card " + std::to_string(s.card));
    // Cleared at each step, because the refusal is recognised by its log line and an earlier one
    // would still be found.
    sink->Clear();
    Click(Card(s.card, ""));
    EXPECT_EQ(MarkedCards(), s.marked);
    EXPECT_EQ(Caption(), s.caption);
    EXPECT_EQ(sink->Contains(engine::LogType::Log, "[GM] 去除天赋失败 只能重置点数"), s.refused);
    // The working list is keyed by talent id and the marks by card position, so _disTalent
    // translates between them.
    for (int k = 0; k < 10; ++k)
      EXPECT_EQ(GameManager::_tmpTalentList.At(GameManager::_disTalent[static_cast<std::size_t>(k)]).IsActive,
                s.marked.count(k) == 1);
  }
  // Marks reach the save only when confirmed.
  EXPECT_EQ(Entries(Player::GetTalent()), kTen);
}

TEST_F(TalentDraw, ReopenedDuringARunConfirmedTalentsStayMarkedAndTwoMoreMayBeMarked) {
  Marks saved = kTen;
  // Position 2 is talent 201. Its mark comes from the saved talents and counts towards the three.
  saved[2].second = true;
  Reopen(saved);
  EXPECT_EQ(MarkedCards(), std::set<int>{2});
  EXPECT_EQ(Caption(), "请选择您的专属事件 (1/3)");
  EXPECT_EQ(GameManager::_tmpTalent, std::vector<int>{2});
  // Card 2 was confirmed earlier, so pressing it changes nothing. Cards 0 and 5 fill the two free
  // places and card 6 is refused. Card 5 can be taken off again because it was marked during this
  // visit.
  const std::pair<int, std::set<int>> steps[] = {{2, {2}}, {0, {0, 2}}, {5, {0, 2, 5}}, {6, {0, 2, 5}}, {5, {0, 2}}};
  for (const auto& [card, marked] : steps) {
    Click(Card(card, ""));
    EXPECT_EQ(MarkedCards(), marked) << "card " << card;
  }
  // Four confirmed talents (a save from elsewhere) refuse every change.
  for (int k : {0, 1, 3}) saved[static_cast<std::size_t>(k)].second = true;
  // The screen has to be opened again, since it reads the saved marks only then.
  Reopen(saved);
  Click(Card(5, ""));
  EXPECT_EQ(MarkedCards(), (std::set<int>{0, 1, 2, 3}));
}

TEST_F(TalentDraw, ConfirmingStartsTheRunSavesAndPlaysTheIntroIntoTheTown) {
  Player::PlayerAttr.CP = 3;
  Reopen(kTen);
  Click(Card(0, ""));
  Click(Card(3, ""));
  Click("Canvas/StartManger/confirmBtn");
  // The busy overlay is up as soon as the button is pressed, before the clock moves.
  EXPECT_TRUE(gm->loadDataWindow->IsOpen());
  // Long enough for the run to start and be saved, but not for the intro to take presses; the next
  // wait covers that.
  For(60);
  Marks confirmed = kTen;
  // Cards 0 and 3, the two pressed above.
  confirmed[0].second = confirmed[3].second = true;
  EXPECT_EQ(Entries(Player::GetTalent()), confirmed);
  EXPECT_FALSE(Data::GameSave::Master::First());
  EXPECT_EQ(store.Load("Game.First", true), false);
  EXPECT_EQ(Entries(store.Load("Player.TalentList", Player::Talents{})), confirmed);
  EXPECT_EQ(Player::EventPoint.Get(Battle::BattleAttr::CP), 4) << "base 1 and the 3 bought points";
  EXPECT_EQ(Text("Canvas/StartManger/selectCount"), "请选择您的专属事件 (2/3)");
  EXPECT_FALSE(Group("Canvas/FirstWindow").interactable);
  For(300);
  EXPECT_EQ(gm->loadDataWindow->Holds(), 0u);
  EXPECT_TRUE(Group("Canvas/FirstWindow").interactable);
  const std::string& typed = Text("Canvas/FirstWindow/text");
  // The intro is still being typed, so the label holds only part of the text and the tip stays
  // hidden.
  EXPECT_LT(typed.size(), UI::FirstWindow::IntroText.size());
  EXPECT_FALSE(Shown("Canvas/FirstWindow/tip"));

  Click("Canvas/FirstWindow");  // shows the whole text
  EXPECT_EQ(Text("Canvas/FirstWindow/text"), UI::FirstWindow::IntroText);
  EXPECT_TRUE(Shown("Canvas/FirstWindow/tip"));
  EXPECT_TRUE(Group("Canvas/StartManger").interactable);
  Click("Canvas/FirstWindow");  // ends the intro
  EXPECT_EQ(Text("Canvas/FirstWindow/text"), "");
  EXPECT_FALSE(Group("Canvas/FirstWindow").interactable);
  EXPECT_FALSE(Group("Canvas/StartManger").interactable);
}

TEST_F(TalentDraw, AConfirmThatFailsReleasesTheBusyOverlayAndShowsTheError) {
  Reopen(kTen);
  // Without the intro window the confirm fails partway. The overlay was already held by then, and
  // a hold that was not released would block the game for good.
  gm->firstWindow = nullptr;
  Click("Canvas/StartManger/confirmBtn");
  For(400);
  EXPECT_EQ(gm->loadDataWindow->Holds(), 0u);
  EXPECT_TRUE(sink->Contains(engine::LogType::Exception, "[GM] 开场界面组件未绑定!"));
  For(400);  // the error window's own wait
  EXPECT_NE(gm->exWindow->text->text.find("[GM] 开场界面组件未绑定!"), std::string::npos);
}

TEST_F(TalentDraw, TheRedrawIsGrantedOnlyForAVerifiedVideoWhileItsVisitLasts) {
  struct Case {
    const char* what;
    bool verified;
    const char* pressedBetween;  // a button pressed between the redraw button and the video's end
    bool redraws;
  };
  // A grant needs both a verified video and a visit that is still open. Closing the screen or
  // confirming the talents ends the visit, so even a verified video then changes nothing.
  const Case cases[] = {
      {"verified", true, nullptr, true},
      {"not verified", false, nullptr, false},
      {"the screen was closed", true, "Canvas/StartManger/closeBtn", false},
      {"the talents were confirmed", true, "Canvas/StartManger/confirmBtn", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reopen(kTen);
    for (auto [area, index] : std::vector<std::pair<int, int>>{
             {0, 0}, {0, 1}, {0, 2}, {0, 3}, {500, 0}, {500, 1}, {500, 2}})
      Draw(area, index);
    // Indexes 0 and 1 for tier 4 and 0 for tier 5. With the fourteen numbers above, a redraw uses
    // exactly seventeen.
    draws->Int(0).Int(1).Int(0);
    gm->OpenRefTalentAD();
    if (c.pressedBetween) Click(c.pressedBetween);
    EventManager::Broadcast(Event::Ad::AdPlayEndEvent{{}, c.verified});
    For(400);
    // An unused script shows that no redraw was even begun.
    EXPECT_EQ(draws->Remaining() == 0, c.redraws);
    EXPECT_EQ(GameManager::_disTalent[0], c.redraws ? 101 : kTen[0].first);
    // The last card tells the outcomes apart: 501 after a redraw, 502 before it. The first card is
    // 101 in both.
    EXPECT_EQ(GameManager::_disTalent[9], c.redraws ? 501 : kTen[9].first);
    while (draws->Remaining() > 0) draws->Next(0, 1000);
    // The handler went with the payload: a second one grants nothing.
    const auto talents = Entries(Player::GetTalent());
    EventManager::Broadcast(Event::Ad::AdPlayEndEvent{{}, true});
    EXPECT_EQ(Entries(Player::GetTalent()), talents);
    // Confirming leaves the intro on screen. The first press completes its text and the second
    // closes it.
    if (Group("Canvas/FirstWindow").interactable) {
      Click("Canvas/FirstWindow");
      Click("Canvas/FirstWindow");
    }
  }
}

}  // namespace
