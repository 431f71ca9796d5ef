// The nine layers played in turn, each on an expedition of its own from its start until the layer
// below starts (the last one until its ending choice), on the whole scene with the last options
// (AbyssPlayFixture): what the run carries from one layer to the next (the cats' marks and the
// achievement they grant together, read again on layer 8) and the achievements of the way down.
#include <set>
#include <string>
#include <vector>

#include "game/state/GameSaveAbyss.h"
#include "game/state/GameSavePlayer.h"
#include "tests/game/abyss/AbyssPlayFixture.h"

namespace {

using AbyssPlay = AbyssPlayFixture;

TEST_F(AbyssPlay, TheLastOptionsAllTheWayDownMeetBothCatsAndGrantEveryAchievementOfTheDescent) {
  std::set<std::string> visited;  // "<layer> <state>"
  for (int n = 1; n <= 9; ++n) {
    Start(n);
    int idle = 0;
    for (int step = 0; step < 4000 && idle < 50 && abyss->_nowLayer == n && !AtTheEndingChoice(); ++step) {
      For(50);
      visited.insert(std::to_string(n) + " " + StoryState());
      idle = Press(Way::Last) ? 0 : idle + 1;
    }
    ASSERT_TRUE(abyss->_nowLayer == n + 1 || AtTheEndingChoice()) << "stopped on layer " << n << " in \"" << StoryState() << "\"";
  }
  EXPECT_EQ(fights.lost, 0);
  for (const auto& line : sink->Lines()) EXPECT_FALSE(engine::IsErrorLevel(line.type)) << line.message;

  // 小白喵 met on layer 1's side way, 小黑喵 on layer 2's: the second grants 5012.
  EXPECT_EQ(Data::GameSave::Abyss::MarkPull("小白喵"), 1);
  EXPECT_EQ(Data::GameSave::Abyss::MarkPull("小黑喵"), 1);
  EXPECT_TRUE(visited.count("2 双猫"));
  EXPECT_FALSE(visited.count("1 双猫"));
  // Layer 8's shadows flee from the two cats' shadows, for the achievement held.
  EXPECT_TRUE(visited.count("8 猫影"));
  // First descent, first win (the first fight of the last options is 小白喵), each boss in turn.
  EXPECT_EQ(Data::GameSave::Player::AchNow,
            (std::vector<int>{5001, 5002, 5003, 5012, 5004, 5005, 5006, 5007, 5008, 5009, 5010, 5011}));
}

}  // namespace
