// The nine layer stories of the game's content, each played from its start on the whole scene as a
// player would: the first option of every card and special event (or, on the other way down, the
// last one), the bottom buttons the story binds, the screen's continue button, fights won with the
// lowest draws, on the virtual clock (AbyssPlayFixture). The last layer's ending choice is left
// open: AbyssEndingsPlayTest plays its endings.
#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/fsm/StateMachine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "game/abyss/Abyss.h"
#include "game/abyss/AbyssMsgCard.h"
#include "game/abyss/AbyssSelectButton.h"
#include "game/battle/BattleAttr.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Display.h"
#include "game/events/EventManager.h"
#include "game/state/GameSaveAbyss.h"
#include "game/state/GameSavePlayer.h"
#include "tests/game/abyss/AbyssPlayFixture.h"
#include "tests/game/battle/BattleLoopFixture.h"
#include "tests/game/flow/GameSceneTest.h"

namespace {

using Milestones = std::array<int, 5>;

struct Layer {
  const char* caption;
  const char* name;
  Milestones depths;
};

// content/README.md's layer table.
const std::array<Layer, 9> kLayers{{
    {"第一层", "幽光林地", {20, 40, 60, 80, 100}},
    {"第二层", "荆棘回廊", {130, 160, 190, 220, 250}},
    {"第三层", "岩鳞峡谷", {290, 330, 370, 410, 450}},
    {"第四层", "菌灵沼泽", {500, 550, 600, 650, 700}},
    {"第五层", "霜魂荒原", {760, 820, 880, 940, 1000}},
    {"第六层", "骸骨深坑", {1070, 1140, 1210, 1280, 1350}},
    {"第七层", "花语秘境", {1430, 1510, 1590, 1670, 1750}},
    {"第八层", "暗影裂隙", {1840, 1930, 2020, 2110, 2200}},
    {"第九层", "奈落之底", {2300, 2400, 2500, 2600, 2700}},
}};

// What one layer's play saw: every depth caption in order, with the saved deepest layer and depth
// at the moment the caption changed.
struct Seen {
  std::string caption;
  std::string name;
  bool wayHome = false;  // "返回小镇" shown
  std::vector<std::string> depths;
  std::vector<int> savedLayer;
  std::vector<int> savedDepth;
};

class AbyssLayersPlayTest : public AbyssPlayFixture, public ::testing::WithParamInterface<std::tuple<int, Way>> {
 protected:
  // Starts an expedition on layer n and plays until the layer below starts or nothing is left to
  // press; the captions seen on the way go into `seen`.
  void Play(int n, Way way) {
    Start(n);
    std::string depth;
    int idle = 0;
    for (int step = 0; step < 4000 && idle < 50; ++step) {
      For(50);
      if (abyss->depthText->text != depth) {
        depth = abyss->depthText->text;
        if (seen.depths.empty()) {
          seen.caption = abyss->levelText->text;
          seen.name = abyss->levelName->text;
          seen.wayHome = abyss->bottomBtnLeft->Owner().ActiveSelf();
        }
        seen.depths.push_back(depth);
        seen.savedLayer.push_back(Data::GameSave::Abyss::Layer);
        seen.savedDepth.push_back(Data::GameSave::Abyss::Level);
      }
      if (abyss->_nowLayer != n) return;
      ++idle;
      if (Press(way)) idle = 0;
    }
  }

  Seen seen;
};

TEST_P(AbyssLayersPlayTest, ALayerReportsItselfAndItsFiveMilestonesAndLeadsToTheNext) {
  const auto [n, way] = GetParam();
  const Layer& layer = kLayers[static_cast<std::size_t>(n - 1)];
  Play(n, way);
  // No error on the way: every template loaded, every event had its transition.
  for (const auto& line : sink->Lines()) EXPECT_FALSE(engine::IsErrorLevel(line.type)) << line.message;

  // The layer's captions, and its five milestones in order, each saved as the deepest when shown.
  EXPECT_EQ(seen.caption, layer.caption);
  EXPECT_EQ(seen.name, layer.name);
  EXPECT_TRUE(seen.wayHome) << "a fight lost before the bottom buttons show would leave no way home";
  std::vector<std::string> expected;
  for (int d : layer.depths) expected.push_back("地下" + std::to_string(d) + "米");
  ASSERT_GE(seen.depths.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(seen.depths.begin(), seen.depths.begin() + 5), expected);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(seen.savedLayer[i], n) << expected[i];
    EXPECT_EQ(seen.savedDepth[i], layer.depths[i]) << expected[i];
  }
  // The first options meet every fight of the way down; the last ones go round two of them.
  EXPECT_GE(fights.won, way == Way::First ? 3 : 2);
  EXPECT_EQ(fights.lost, 0);

  if (n < 9) {
    // The layer below has started and reported its own first milestone.
    const Layer& below = kLayers[static_cast<std::size_t>(n)];
    EXPECT_EQ(abyss->_nowLayer, n + 1);
    For(100);
    EXPECT_EQ(abyss->levelText->text, below.caption);
    EXPECT_EQ(abyss->levelName->text, below.name);
    EXPECT_EQ(abyss->depthText->text, "地下" + std::to_string(below.depths[0]) + "米");
    EXPECT_EQ(Data::GameSave::Abyss::Layer, n + 1);
    EXPECT_NE(abyss->FsmList->FindChild("深渊剧情状态机 Level" + std::to_string(n + 1)), nullptr);
  } else {
    // The last layer stops on its last card, after the boss: no option, nothing parked, no layer
    // below, the story still running.
    EXPECT_EQ(abyss->_nowLayer, 9);
    const auto* machine = abyss->FsmList->FindChild("深渊剧情状态机 Level9")->GetComponent<engine::fsm::StateMachine>();
    ASSERT_NE(machine->CurrentState(), nullptr);
    EXPECT_EQ(*machine->CurrentState(), "终章");
    EXPECT_EQ(abyss->levelText->text, layer.caption);
    EXPECT_EQ(abyss->levelName->text, layer.name);
    EXPECT_EQ(seen.depths.size(), 5u);
    EXPECT_EQ(Option(way), nullptr);
    EXPECT_FALSE(abyss->NextEvent);
    EXPECT_EQ(Data::GameSave::Abyss::Layer, 9);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLayer, AbyssLayersPlayTest,
                         ::testing::Combine(::testing::Range(1, 10), ::testing::Values(Way::First, Way::Last)),
                         [](const ::testing::TestParamInfo<std::tuple<int, Way>>& param) {
                           return "Layer" + std::to_string(std::get<0>(param.param)) +
                                  (std::get<1>(param.param) == Way::First ? "FirstOptions" : "LastOptions");
                         });

}  // namespace
