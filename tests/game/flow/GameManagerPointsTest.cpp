// The attribute-point window: buying and giving back points on a working copy, confirming,
// discarding, and the refund a reward video pays for.
#include <gtest/gtest.h>

#include <string>

#include "game/battle/Display.h"
#include "game/events/AdEvents.h"
#include "game/events/PlayerEvents.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePlayer.h"
#include "tests/game/flow/RunStartFixture.h"

namespace {

using Battle::BattleAttr;
using Player = Data::GameSave::Player;

// Input goes through the scene's buttons and results are read from its labels, so a check covers
// the wiring as well as the sums. Rows count from 0 while most labels count from 1: row 1 belongs
// to level2Text and gold2Text, and row 0 to levelText, which has no number.
class AddPoints : public RunStartFixture {
 protected:
  static constexpr const char* kWindow = "Canvas/AddPointManager/";
  // The power is set before the click, because the window takes its starting amount when it opens.
  void Open(int goPower) {
    Player::SetGoPower(goPower);
    Click("Canvas/StartMenu/addPointBtn");
  }
  void Add(int row) { Click(std::string(kWindow) + "addBtn" + std::to_string(row)); }
  void Del(int row) { Click(std::string(kWindow) + "delBtn" + std::to_string(row)); }
  std::string Left() { return Text(std::string(kWindow) + "playerPoint"); }
  std::string Level(const char* label) { return Text(std::string(kWindow) + label); }
  bool DelShown(int row) { return Shown(std::string(kWindow) + "delBtn" + std::to_string(row)); }
  bool AddShown(int row) { return Shown(std::string(kWindow) + "addBtn" + std::to_string(row)); }
  std::string Toast() { return Text("Canvas/MsgDialog/msgText0"); }
};

// Points 1 to 7 cost 61, 67, 80, 103, 138, 187 and 252.
TEST_F(AddPoints, BoughtPointsCanBeGivenBackDownToTheSavedOnes) {
  // One point is already saved, so the next one costs 67 and this point is the floor for giving
  // back.
  Player::PlayerAttr.CP = 1;
  Open(1000);
  EXPECT_EQ(Level("level2Text"), "力量 1 <color=#24ff00></color>");
  EXPECT_EQ(Level("gold2Text"), "67");
  EXPECT_FALSE(DelShown(1));
  struct Step {
    bool add;
    std::string left;
    std::string level;
    std::string cost;
    bool delShown;
  };
  // Each purchase takes the cost shown before it: 1000 - 67 = 933, 933 - 80 = 853, 853 - 103 =
  // 750. Giving back returns the same amounts in reverse order. The bracket counts the points
  // above the saved one and is empty at zero.
  const Step steps[] = {
      {true, "933", "力量 2 <color=#24ff00>(+1)</color>", "80", true},
      {true, "853", "力量 3 <color=#24ff00>(+2)</color>", "103", true},
      {true, "750", "力量 4 <color=#24ff00>(+3)</color>", "138", true},
      {false, "853", "力量 3 <color=#24ff00>(+2)</color>", "103", true},
      {false, "933", "力量 2 <color=#24ff00>(+1)</color>", "80", true},
      {false, "1000", "力量 1 <color=#24ff00></color>", "67", false},
  };
  for (const Step& s : steps) {
    if (s.add) Add(1);
    else Del(1);
    EXPECT_EQ(Left(), s.left);
    EXPECT_EQ(Level("level2Text"), s.level);
    EXPECT_EQ(Level("gold2Text"), s.cost);
    EXPECT_EQ(DelShown(1), s.delShown);
  }
  // The remove button is gone, and a give-back at the saved points changes nothing.
  gm->DelPoint(2001);
  EXPECT_EQ(Left(), "1000");
  EXPECT_EQ(GameManager::_tmpPlayerAttr.CP, 1);
  EXPECT_EQ(Player::PlayerAttr.CP, 1);
}

TEST_F(AddPoints, NotEnoughReturnPowerOrAFullAttributeToastsAndChangesNothing) {
  // 100 is the highest level of an attribute.
  Player::PlayerAttr.PH = 100;
  // 60 is one short of the 61 that a first point costs.
  Open(60);
  EXPECT_FALSE(AddShown(0)) << "体质 is full";
  // A full attribute hides its add button, so the refusal can only be reached by calling the
  // manager directly.
  gm->AddPoint(2000);
  EXPECT_EQ(Toast(), "体质已到达最高等级!");
  EXPECT_EQ(Level("levelText"), "体质 100 <color=#24ff00></color>");
  Add(5);
  EXPECT_EQ(Toast(), "回归之力不足!");
  EXPECT_EQ(Left(), "60");
  EXPECT_EQ(Level("level6Text"), "幸运 0 <color=#24ff00></color>");
  EXPECT_FALSE(DelShown(5));
}

TEST_F(AddPoints, ClosingThrowsTheWorkingCopyAwayAndConfirmingSavesIt) {
  Open(500);
  Add(0);
  Add(0);
  Click(std::string(kWindow) + "closeBtn");
  EXPECT_EQ(Level("levelText"), "体质 0 <color=#24ff00></color>");
  EXPECT_EQ(Left(), "500");
  EXPECT_EQ(Player::PlayerAttr.PH, 0);
  EXPECT_FALSE(store.LoadJson("Player.AttrValue").has_value()) << "closing saves nothing";

  // During a run the bought points count from the next run's start only.
  Data::GameSave::Master::InGame();
  // Read after the run has started, so the later comparison is against the values this run uses.
  const double cp = Battle::Display::GetPlayerPoint(BattleAttr::CP);
  Open(500);
  Add(1);
  Add(1);
  Click(std::string(kWindow) + "confirmBtn");
  EXPECT_EQ(Player::PlayerAttr.CP, 2);
  EXPECT_EQ(Player::GetGoPower(), 500 - 61 - 67);
  EXPECT_EQ(Level("level2Text"), "力量 2 <color=#24ff00></color>");
  EXPECT_EQ(Left(), "372");
  EXPECT_EQ(Battle::Display::GetPlayerPoint(BattleAttr::CP), cp);
  // The fallback is an empty set of points, so a key that was not written fails the check too.
  EXPECT_EQ(store.Load("Player.AttrValue", Data::AttrValue{}).CP, 2);
  EXPECT_EQ(store.Load("Player.GoPower", 0), 372);
  EXPECT_EQ(store.Load("Game.First", true), false) << "a full save";
}

// The refresh writes the saved level and the saved power, 0 and 500, while the bracket keeps the
// one point bought on the working copy.
TEST_F(AddPoints, AStatusRefreshRewritesTheWindowFromTheSavedPoints) {
  Open(500);
  Add(2);
  EXPECT_EQ(Level("level3Text"), "灵巧 1 <color=#24ff00>(+1)</color>");
  EventManager::Broadcast(Event::Player::RefPlayerStatus{});
  EXPECT_EQ(Level("level3Text"), "灵巧 0 <color=#24ff00>(+1)</color>");
  EXPECT_EQ(Left(), "500");
}

TEST_F(AddPoints, AVerifiedVideoRefundsEveryBoughtPointAndSavesThePlayer) {
  // The unverified pass comes first because both passes share one store: its check needs a
  // Player.GoPower that has not been written yet.
  for (bool verified : {false, true}) {
    SCOPED_TRACE(verified ? "verified" : "not verified");
    Player::PlayerAttr = {};
    Player::PlayerAttr.PH = 5;
    Player::PlayerAttr.FC = 3;
    Open(100);
    // This point is bought but not confirmed. Its 61 comes off the working copy alone, so the
    // saved power stays at 100, and a refund drops the point without paying for it.
    Add(2);
    gm->OpenResetPointAD();
    EventManager::Broadcast(Event::Ad::AdPlayEndEvent{{}, verified});
    // 61 + 67 + 80 + 103 + 138 for 体质, 61 + 67 + 80 for 幸运.
    const int banked = verified ? 100 + 657 : 100;
    EXPECT_EQ(Player::GetGoPower(), banked);
    EXPECT_EQ(Player::PlayerAttr.PH, verified ? 0 : 5);
    EXPECT_EQ(Player::PlayerAttr.FC, verified ? 0 : 3);
    EXPECT_EQ(GameManager::_tmpPlayerAttr.AGI, verified ? 0 : 1);
    // The fallback 0 stands for a key that was not written. With a verified video the saved sum is
    // 100 + 449 + 208 = 757.
    EXPECT_EQ(store.Load("Player.GoPower", 0), verified ? 757 : 0);
    EXPECT_FALSE(store.LoadJson("Game.First").has_value()) << "the player's keys alone";
    if (verified) {
      EXPECT_EQ(Left(), "757");
      EXPECT_EQ(Level("levelText"), "体质 0 <color=#24ff00></color>");
      EXPECT_FALSE(DelShown(0));
      EXPECT_FALSE(DelShown(2));
    }
    // The handler went with the payload.
    EventManager::Broadcast(Event::Ad::AdPlayEndEvent{{}, true});
    EXPECT_EQ(Player::GetGoPower(), banked);
  }
}

}  // namespace
