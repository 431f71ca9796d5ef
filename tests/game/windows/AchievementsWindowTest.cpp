// The achievements window: the cards made at start-up, the order and marks of a refresh (gained
// first, in the order gained, then the rest in table order), the point total, and the opening
// behind the busy overlay.
#include <string>
#include <vector>

#include "engine/widgets/TextLabel.h"
#include "game/state/GameSavePlayer.h"
#include "game/windows/AchCard.h"
#include "tests/game/windows/StandingsFixture.h"

namespace {

using Player = Data::GameSave::Player;

// Eight achievements, ids 1 to 8, worth ten times their id.
class AchievementsWindowTest : public StandingsFixture {
 protected:
  void SetUp() override {
    StandingsFixture::SetUp();
    for (int id = 1; id <= 8; ++id) {
      Data::AchTable row;
      row.Name = "成就" + std::to_string(id);
      row.Point = id * 10;
      row.Description = "说明" + std::to_string(id);
      Sys::JsReader::AchTable.Set(id, row);
    }
  }

  // Follows the child order of the list, which is the order the player sees, so comparing it also
  // checks the sorting.
  std::vector<UI::AchCard*> Cards() const {
    std::vector<UI::AchCard*> cards;
    for (std::size_t i = 0; i < window.itemList->ChildCount(); ++i)
      cards.push_back(window.itemList->Child(i)->GetComponent<UI::AchCard>());
    return cards;
  }
  // The cards as "id" for an unmarked card and "id*" for a marked one; each card's labels must
  // show the achievement its id names.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const UI::AchCard* card : Cards()) {
      const Data::AchTable& row = Sys::JsReader::AchTable.At(card->id);
      EXPECT_EQ(card->nameText->text, row.Name);
      EXPECT_EQ(card->descText->text, row.Description);
      EXPECT_EQ(card->pointText->text, std::to_string(row.Point));
      shown.push_back(std::to_string(card->id) + (card->success->ActiveSelf() ? "*" : ""));
    }
    return shown;
  }
  // Ref is a coroutine, so a small wrapper awaits it and stores its result in done. The wrapper
  // writes to a local of this helper and must therefore finish within the 200 ms run here. A
  // failed ASSERT leaves only this helper, not the calling test.
  void Refresh() {
    bool done = false;
    auto run = [](bool& flag, UI::AchievementsWindow& w) -> engine::Routine { flag = co_await w.Ref(); };
    run(done, window);
    For(200);
    ASSERT_TRUE(done);
  }

  UI::AchievementsWindow& window = windows.achievements;
};

TEST_F(AchievementsWindowTest, RefListsTheGainedFirstInTheOrderGainedThenTheRestInTableOrder) {
  struct Case {
    const char* name;
    std::vector<int> ach;
    std::vector<int> achNow;
    std::vector<std::string> shown;
    std::string total;
    std::vector<std::string> warnings;
  };
  // Points are ten times the id: 7 and 3 give 70 + 30 = 100. In the last case 99 has no row and
  // the second 5 is a repeat, so 50 + 10 = 60 remains, with one warning for each skipped id in
  // list order.
  const std::vector<Case> cases{
      {"none gained", {}, {}, {"1", "2", "3", "4", "5", "6", "7", "8"}, "0", {}},
      {"gained 7 then 3", {7, 3}, {}, {"7*", "3*", "1", "2", "4", "5", "6", "8"}, "100", {}},
      {"this run's are not gained yet", {2}, {1, 5}, {"2*", "1", "3", "4", "5", "6", "7", "8"}, "20", {}},
      {"an unknown and a repeated id are skipped",
       {5, 99, 5, 1},
       {},
       {"5*", "1*", "2", "3", "4", "6", "7", "8"},
       "60",
       {"99", "5"}},
  };
  // The cards are made once and reused by all cases, so each refresh must also take away the marks
  // of the one before: 7 is marked in the second case and plain again in the third.
  window.LoadAll();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player::Ach = c.ach;
    Player::AchNow = c.achNow;
    (void)sink->Take();
    Refresh();
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(window.pointCount->text, c.total);
    std::vector<std::string> warnings;
    for (const auto& line : sink->Take())
      if (line.type == engine::LogType::Warning) warnings.push_back(line.message);
    // Stops here on a mismatch, since the loop below indexes both lists by the same position.
    ASSERT_EQ(warnings.size(), c.warnings.size());
    for (std::size_t i = 0; i < warnings.size(); ++i) {
      EXPECT_EQ(warnings[i].rfind("[AchievementsWindow]", 0), 0u) << warnings[i];
      // The spaces around the id keep 5 from matching inside a longer number.
      EXPECT_NE(warnings[i].find(" " + c.warnings[i] + " "), std::string::npos) << warnings[i];
    }
  }
}

TEST_F(AchievementsWindowTest, LoadAllMakesOneUnmarkedCardPerRowOnceAndCountsEachGainedPointOnce) {
  // The repeated 3 counts once and the unknown 42 adds nothing: 30 + 80 = 110. The cards stay
  // unmarked and in table order although 3 and 8 are gained, because marking is left to the
  // refresh.
  Player::Ach = {3, 3, 42, 8};
  window.LoadAll();
  window.LoadAll();  // the cards of the first call are gone at once
  EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(window.pointCount->text, "110");
  EXPECT_TRUE(sink->Contains(engine::LogType::Warning, " 42 "));
}

TEST_F(AchievementsWindowTest, OpenShowsTheWindowBehindTheWorkingOverlayAndReleasesIt) {
  window.LoadAll();
  // Set after LoadAll, so the mark on card 4 and the total of 40 can only come from the refresh
  // that Open starts.
  Player::Ach = {4};
  window.Open();
  // The opening is followed in time: after 50 ms nothing shows yet, by 150 ms the window is in and
  // the overlay is held, and by 350 ms the refresh is done and the hold released.
  For(50);
  EXPECT_FALSE(busy.IsOpen());
  EXPECT_FALSE(TakesInput(window.Owner()));
  For(100);
  EXPECT_EQ(busy.Holds(), 1u);
  EXPECT_EQ(busy.text->text.rfind("正在执行操作,请稍后", 0), 0u);
  EXPECT_TRUE(TakesInput(window.Owner()));
  EXPECT_TRUE(TakesInput(*window.overLayer));
  EXPECT_EQ(State(window.Owner()), "Out");
  EXPECT_EQ(State(*window.overLayer), "FadeIn");
  For(200);
  EXPECT_EQ(busy.Holds(), 0u);
  EXPECT_EQ(Shown().front(), "4*");
  EXPECT_EQ(window.pointCount->text, "40");

  // Closing takes effect within the call; no frame runs before the checks.
  window.Close();
  EXPECT_FALSE(TakesInput(window.Owner()));
  EXPECT_FALSE(TakesInput(*window.overLayer));
  EXPECT_EQ(State(window.Owner()), "Close");
  EXPECT_EQ(State(*window.overLayer), "FadeOut");
}

}  // namespace
