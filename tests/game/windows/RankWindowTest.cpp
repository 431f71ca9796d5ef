// The leaderboard window against the leaderboard stand-in: the rank cards' digit pictures, the
// rows in the order delivered with their names and truncated points, the player's own row, a
// shorter second answer, and the failures (toast, log, overlay released, cards kept).
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Platform.h"
#include "engine/widgets/TextLabel.h"
#include "game/windows/RankCard.h"
#include "tests/game/windows/StandingsFixture.h"

namespace {

using engine::platform::LeaderboardFailure;
using engine::platform::LeaderboardOutcome;
using engine::platform::PlatformUser;
using nlohmann::json;

// A card as it reads: its place pictures ("noUp", the ones digit's picture, or "tens|ones"), name
// and points.
struct Shown {
  std::string place;
  std::string name;
  std::string points;
  // Lets the tests compare whole cards, and vectors of them, in one check.
  bool operator==(const Shown&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Shown.
// Without it a failed comparison would print raw bytes.
void PrintTo(const Shown& s, std::ostream* os) { *os << "{" << s.place << ", " << s.name << ", " << s.points << "}"; }

// Cuts the common folder off, so "UI/Number/G1" reads as "G1". A path from elsewhere comes back
// whole behind a "?", which matches no expected place and shows the odd path in the failure
// message.
std::string Picture(const engine::Image& image) {
  const std::string prefix = "UI/Number/";
  return image.spritePath.rfind(prefix, 0) == 0 ? image.spritePath.substr(prefix.size()) : "?" + image.spritePath;
}

std::string Place(const UI::RankCard& card) {
  const bool noUp = card.rankNoUp->Owner().ActiveSelf();
  // Exactly one of the not-placed picture and the digit group may be active. As this sits in the
  // helper, it is checked on each card a test reads.
  EXPECT_NE(noUp, card.rankNumberGroup->ActiveSelf());
  if (noUp) return "noUp";
  // With the tens picture off, the ones picture alone stands for the place, which covers 1 to 9.
  if (!card.rankNumberTen->Owner().ActiveSelf()) return Picture(*card.rankNumberOne);
  return Picture(*card.rankNumberTen) + "|" + Picture(*card.rankNumberOne);
}

Shown Read(const UI::RankCard& card) { return {Place(card), card.userName->text, card.pointCount->text}; }

class RankWindowTest : public StandingsFixture {
 protected:
  // Looked up at each call and not stored, because a test may put another Platform in place while
  // it runs.
  static engine::platform::Leaderboard& Board() {
    return engine::platform::Platform::Current().GetLeaderboard().Board();
  }
  static void Seed(const std::vector<engine::platform::LeaderboardSeedRow>& rows) {
    // A result that converts to true means failure. ASSERT only leaves this helper, so the calling
    // test would still go on after a failed seed.
    ASSERT_FALSE(Board().Seed(SDKManager::Statistic, rows));
  }
  // The id, name and path have to match the ones OwnPoints writes, or the window would not find
  // the player's own entry.
  void SignIn() { sdk.m_PlatformUser = PlatformUser{"me", "我", "user/me"}; }
  static void OwnPoints(double points) {
    ASSERT_FALSE(Board().UpdateStatistics({"user/me", "me", json("我")}, {{SDKManager::Statistic, points}}, true));
  }
  // Runs long enough for the answer to arrive, so callers can check the finished state at once.
  // The window is not closed, so a second call opens it again with the earlier cards still there.
  void Inquire() {
    window.Open();
    For(3000);
  }
  std::vector<Shown> List() const {
    std::vector<Shown> cards;
    for (std::size_t i = 0; i < window.rankList->ChildCount(); ++i) {
      const auto* card = window.rankList->Child(i)->GetComponent<UI::RankCard>();
      EXPECT_TRUE(card->Owner().ActiveSelf());
      cards.push_back(Read(*card));
    }
    return cards;
  }
  Shown Own() const { return Read(*window.meRank); }
  // Four players: a nickname as text, one that is no text, none, and a negative value.
  static void SeedFour() {
    Seed({{"alice", json("甲"), 30.9}, {"bob", json(7), 20}, {"carol", json(), 10.2}, {"dave", json("丁"), -2.7}});
  }
  // What SeedFour must look like: a nickname that is no text leaves the name empty, a missing one
  // falls back to the user id, and points are cut towards zero, so -2.7 reads "-2" where rounding
  // down would give "-3".
  const std::vector<Shown> four{{"G1", "甲", "30"}, {"S1", "", "20"}, {"C3", "carol", "10"}, {"4", "丁", "-2"}};

  UI::RankWindow& window = windows.rank;
};

TEST_F(RankWindowTest, SetRankNumberDrawsTheDigitsOrTheNotPlacedPicture) {
  struct Case {
    int number;
    std::string place;
  };
  // One card through every case: each leaves the next nothing of its own.
  const std::vector<Case> cases{{0, "noUp"}, {1, "G1"},   {2, "S1"},   {3, "C3"},   {5, "5"},     {9, "9"},
                                {10, "1|0"}, {11, "1|1"}, {50, "5|0"}, {51, "noUp"}, {55, "noUp"}, {7, "7"}};
  UI::RankCard& card = *window.meRank;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    // Places 1 to 3 have pictures of their own, 50 is the last one drawn, and 0 and anything above
    // 50 count as not placed. The closing 7 comes after 55 and two-digit places, so the digit
    // group must return without a tens picture.
    card.SetRankNumber(c.number);
    EXPECT_EQ(Place(card), c.place);
  }
  // Set changes only the name and the points: the place is still the 7 of the last case.
  card.Set("某人", 12);
  EXPECT_EQ(Read(card), (Shown{"7", "某人", "12"}));
}

TEST_F(RankWindowTest, ListsTheRowsInOrderAndTheOwnRowOrNoScore) {
  SeedFour();
  SignIn();
  // A card left in the list before the window's first frame is cleared away.
  engine::Ref<engine::GameObject> stray = &AchievementsBuilder::BuildRankCard(*window.rankList);

  struct Case {
    const char* name;
    std::optional<double> own;
    std::vector<Shown> list;
    Shown me;
  };
  // The order matters, as the cases share one board and one window. The first must run before any
  // own entry exists, and the next two raise the player from 0.5 to 25.5, which moves the row from
  // fourth to second and shifts the others down.
  const std::vector<Case> cases{
      {"no entry", std::nullopt, four, {"noUp", "暂无成绩", "0"}},
      {"below the others but dave",
       0.5,
       {four[0], four[1], four[2], {"4", "我", "0"}, {"5", "丁", "-2"}},
       {"4", "我", "0"}},
      {"second", 25.5, {four[0], {"S1", "我", "25"}, {"C3", "", "20"}, {"4", "carol", "10"}, {"5", "丁", "-2"}},
       {"S1", "我", "25"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.own) OwnPoints(*c.own);
    window.Open();
    For(100);
    // This early the query is still under way, so the overlay is held once; after the longer wait
    // below the hold has to be gone.
    EXPECT_EQ(busy.Holds(), 1u);
    EXPECT_EQ(busy.text->text.rfind("正在与服务器进行通信", 0), 0u);
    EXPECT_TRUE(TakesInput(window.Owner()));
    For(3000);
    // The Ref turns false once its object is destroyed.
    EXPECT_FALSE(stray);
    EXPECT_EQ(List(), c.list);
    EXPECT_EQ(Own(), c.me);
    EXPECT_EQ(busy.Holds(), 0u);
  }
  EXPECT_TRUE(toasts.texts.empty());
}

TEST_F(RankWindowTest, ASecondShorterAnswerLeavesTheFirstAnswersExtraCards) {
  SeedFour();
  SignIn();
  OwnPoints(15);
  Inquire();
  // With 15 points the player stands third, between 20 and 10.2, which gives five cards for the
  // shorter answer to run into.
  ASSERT_EQ(List().size(), 5u);

  // Another board, with two players and no entry of the player's.
  engine::platform::Platform other({});
  ASSERT_FALSE(other.GetLeaderboard().Board().Seed(SDKManager::Statistic,
                                                   {{"x", json("新一"), 90}, {"y", json("新二"), 80}}));
  Inquire();
  // The two new rows overwrite cards 0 and 1, while cards 2 to 4 keep the text of the first
  // answer.
  EXPECT_EQ(List(), (std::vector<Shown>{{"G1", "新一", "90"},
                                        {"S1", "新二", "80"},
                                        {"C3", "我", "15"},
                                        {"4", "carol", "10"},
                                        {"5", "丁", "-2"}}));
  // Unlike the surplus cards, the own row follows the new answer and drops the earlier third
  // place.
  EXPECT_EQ(Own(), (Shown{"noUp", "暂无成绩", "0"}));
}

TEST_F(RankWindowTest, AFailedQueryToastsLogsReleasesTheOverlayAndKeepsTheCards) {
  SeedFour();
  SignIn();
  OwnPoints(25.5);
  Inquire();
  const std::vector<Shown> list = List();
  const Shown me = Own();
  ASSERT_EQ(me, (Shown{"S1", "我", "25"}));

  const LeaderboardOutcome failure = LeaderboardFailure{503, "服务暂不可用"};
  struct Case {
    const char* name;
    // Outcomes are used up in the order of the queries, the top list first and the own row second.
    // An empty optional lets its query run as usual, so the second case fails only at the own row.
    std::vector<LeaderboardOutcome> outcomes;
    bool signedIn;
    std::string logged;
  };
  const std::vector<Case> cases{
      {"the top list", {failure}, true, "服务暂不可用"},
      {"the own row", {std::nullopt, failure}, true, "服务暂不可用"},
      {"nobody signed in", {}, false, "用户未登录"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board().SetQueryOutcomes(c.outcomes);
    if (!c.signedIn) sdk.m_PlatformUser.reset();
    (void)sink->Take();
    // Log and toasts are emptied for each case: the first two expect the same message, so a
    // leftover would let the second pass without a failure of its own.
    toasts.texts.clear();
    Inquire();
    EXPECT_EQ(toasts.texts, std::vector<std::string>{"排行榜读取失败,请稍后再试"});
    EXPECT_TRUE(sink->Contains(engine::LogType::Error, "[RankWindow]"));
    EXPECT_TRUE(sink->Contains(engine::LogType::Error, c.logged));
    EXPECT_EQ(busy.Holds(), 0u);
    EXPECT_EQ(List(), list);
    EXPECT_EQ(Own(), me);
    // Puts the board and the sign-in back, so that the next case fails for its own reason only.
    Board().SetQueryOutcomes({});
    SignIn();
  }
}

}  // namespace
