// The last layer's story played from its start on the whole scene (AbyssPlayFixture: the first
// options, the lowest draws) to its ending choice after 奈落·雷迪厄斯, and from there to each ending:
// the three story endings, the one with a partner offered only when one is in the team, and
// 深渊之心 taken home by the way home.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/TextLabel.h"
#include "game/abyss/Abyss.h"
#include "game/abyss/AbyssEndWindow.h"
#include "game/data/JsReader.h"
#include "game/flow/GameManager.h"
#include "game/state/GameSavePartner.h"
#include "game/state/GameSavePlayer.h"
#include "game/ui/EndWindow.h"
#include "tests/game/abyss/AbyssPlayFixture.h"

namespace {

using Player = Data::GameSave::Player;

constexpr int kHeart = 3603;        // 深渊之心
constexpr int kBossCrystal = 3601;  // 奈落结晶, the last boss's loot into the expedition's bag
constexpr const char* kWithPartner = "和伙伴们一起离开";
const std::vector<std::string> kAlone{"封印深渊", "留下来，成为深渊的守门人", "带着深渊之心回家"};

bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

class AbyssEndingsPlayTest : public AbyssPlayFixture {
 protected:
  // 漓梦 joins the team before the expedition starts.
  static void WithPartner() {
    Data::GameSave::Partner::SetPartner(101, 100);
    Data::GameSave::Partner::FigureTeamUp(101);
  }
  // Plays layer 9 from its start until its ending choice waits for a press.
  void PlayToTheChoice() {
    Start(9);
    int idle = 0;
    for (int step = 0; step < 4000 && idle < 50 && !AtTheEndingChoice(); ++step) {
      For(50);
      idle = Press(Way::First) ? 0 : idle + 1;
    }
    For(500);
    ASSERT_TRUE(AtTheEndingChoice()) << "stopped in \"" << StoryState() << "\"";
    ASSERT_EQ(fights.lost, 0);
  }
  void Choose(const std::string& caption) {
    engine::Button* option = SpecialOption(caption);
    ASSERT_NE(option, nullptr) << caption;
    option->Click();
    For(1000);
  }
  // "返回小镇", then the result window's "返回小镇".
  void GoHome() {
    ASSERT_TRUE(abyss->bottomBtnLeft->Owner().ActiveSelf()) << "no way home";
    abyss->bottomBtnLeft->Click();
    For(1000);
    ASSERT_TRUE(TakesInput(abyss->abyssEndWindow->Owner()));
    abyss->abyssEndWindow->Owner().Find("backTownBtn")->GetComponent<engine::Button>()->Click();
    For(5000);
  }
  // A window shown and taking input.
  static bool TakesInput(const engine::GameObject& o) {
    const auto* g = o.GetComponent<engine::CanvasGroup>();
    return o.ActiveInHierarchy() && g && g->interactable && g->blocksRaycasts;
  }
  bool EndWindowOpen() { return TakesInput(gm->endWindow->Owner()); }
};

struct Ending {
  const char* caption;
  int id;
  bool partner;
};

class AbyssStoryEndingTest : public AbyssEndingsPlayTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(AbyssStoryEndingTest, OpensTheEndingsWindowWithItsTextAndBanksNothingOfTheExpedition) {
  const Ending& ending = GetParam();
  if (ending.partner) WithPartner();
  PlayToTheChoice();
  if (HasFatalFailure()) return;
  std::vector<std::string> offered = kAlone;
  if (ending.partner) offered.push_back(kWithPartner);
  EXPECT_EQ(SpecialCaptions(), offered);
  EXPECT_TRUE(Has(Player::AchNow, 5011));
  // The expedition gathered loot and return power that a way home would bank.
  ASSERT_FALSE(abyss->_abyssBackpackItem.empty());
  ASSERT_GT(abyss->goPowerGet, 0);
  const int power = Player::GetNowRoundGoPower();

  Choose(ending.caption);
  EXPECT_EQ(gm->_endType, ending.id);
  EXPECT_TRUE(EndWindowOpen());
  const Data::TimeTable* row = Sys::JsReader::EndTimeTables.Find(ending.id);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(gm->endWindow->desc->text, row->Desc);
  EXPECT_EQ(Player::GetItemQuantityInID(kBossCrystal), 0);
  EXPECT_EQ(Player::GetNowRoundGoPower(), power);
  EXPECT_FALSE(Has(Player::AchNow, 5020));
  for (const auto& line : sink->Lines()) EXPECT_FALSE(engine::IsErrorLevel(line.type)) << line.message;
}

INSTANTIATE_TEST_SUITE_P(LastLayer, AbyssStoryEndingTest,
                         ::testing::Values(Ending{"封印深渊", 10100, false},
                                           Ending{"留下来，成为深渊的守门人", 10101, false},
                                           Ending{kWithPartner, 10102, true}),
                         [](const ::testing::TestParamInfo<Ending>& param) {
                           return "Ending" + std::to_string(param.param.id);
                         });

TEST_F(AbyssEndingsPlayTest, TheHeartGoesHomeByTheWayHomeWithTheAchievementTheLastDayAsksFor) {
  PlayToTheChoice();
  if (HasFatalFailure()) return;
  EXPECT_EQ(SpecialCaptions(), kAlone);
  Choose("带着深渊之心回家");
  // Straight into the inventory, beyond the reach of the way home's losses; no ending.
  EXPECT_EQ(Player::GetItemQuantityInID(kHeart), 1);
  EXPECT_TRUE(Has(Player::AchNow, 5020));
  EXPECT_EQ(StoryState(), "归途");
  EXPECT_FALSE(EndWindowOpen());

  GoHome();
  if (HasFatalFailure()) return;
  EXPECT_FALSE(abyss->Owner().ActiveSelf());
  EXPECT_FALSE(EndWindowOpen());
  EXPECT_EQ(Player::GetItemQuantityInID(kHeart), 1);
  EXPECT_GE(Player::GetItemQuantityInID(kBossCrystal), 1);  // the bag came home too
  for (const auto& line : sink->Lines()) EXPECT_FALSE(engine::IsErrorLevel(line.type)) << line.message;
}

TEST_F(AbyssEndingsPlayTest, TheHeartBroughtHomeOnTheDayBeforeTheLastMakesTheLastDayTheDawn) {
  PlayToTheChoice();
  if (HasFatalFailure()) return;
  Choose("带着深渊之心回家");
  Player::Day = 59;
  GoHome();
  EXPECT_EQ(gm->_endType, 10001);
  EXPECT_TRUE(EndWindowOpen());
}

}  // namespace
