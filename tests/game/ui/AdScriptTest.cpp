// The release account's reward videos on a scene component: the account it starts with and asks
// for, its own start, that it logs every way a video goes as the test-account service does but
// sends nothing, that it outlives nothing, and where the game's scene keeps it.
#include "game/ui/AdScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/flow/GameSceneTest.h"
#include "tests/game/platform/PlatformAdTest.h"

namespace {

class AdScriptTest : public PlatformAdTest {
 protected:
  AdScriptTest() : script(&e.GetScene().Root().AddChild("AdScript").AddComponent<UI::AdScript>()) {}
  void Load() { (void)script->LoadRewardVideoAd(); }

  UI::AdScript* script;
};

TEST_F(AdScriptTest, TheReleaseAccountStartsTheSdkAndAsksForNineRewardsOfItsAdSpace) {
  Sdk().Outcomes().startMs = 0;
  script->Init();
  ExpectStartedWith(Settings().releaseAd, "雾岭远征录游戏软件", "TestChannel", Settings().clientID);
  EXPECT_FALSE(Sdk().Privacy().canUseLocation);
  EXPECT_EQ(Sdk().Privacy().imei, std::optional<std::string>(""));

  Load();
  ExpectRequested(Settings().releaseAd.adSpaceID, "LumenTest");
  EXPECT_TRUE(script->_platformRewardAd);
  EXPECT_EQ(Lines(), std::vector<std::string>{Shown("初始化完毕")});
}

TEST_F(AdScriptTest, ItLogsEachWayAVideoGoesAndSendsNoPayload) {
  EXPECT_EQ(UI::AdScript::_mainThreadId, engine::App::kMainManagedThreadId);
  // Its own start, waited for, then a video for each way.
  Sdk().Outcomes().startMs = 1000;
  engine::Task<> first = script->LoadRewardVideoAd();
  Wait(1010);
  EXPECT_TRUE(first.Done());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"QuilloAd 没有初始化!将自动初始化", Shown("初始化完毕"),
                                               "QuilloAd 初始化完毕"}));
  script->_platformRewardAd->Dispose();
  Wait(10);
  for (const PlatformAdCase& c : PlatformAdCases()) {
    SCOPED_TRACE(c.name);
    Play(c, [this] { Load(); });
    EXPECT_TRUE(ends.empty());
  }
  ExpectNoSettingInLog();
}

TEST_F(AdScriptTest, AComponentThatGoesAwayMidwayLeavesNoRequestAndNoPayload) {
  Sdk().Outcomes().start = Start::Never;
  engine::Task<> waiting = script->LoadRewardVideoAd();
  engine::GameObject::Destroy(&script->Owner());
  Wait(11000);
  EXPECT_TRUE(waiting.Done());
  EXPECT_FALSE(Sdk().LastRequest());

  // One more, destroyed while its video loads and while it plays.
  for (double destroyAtMs : {200.0, 1000.0}) {
    SCOPED_TRACE(destroyAtMs);
    Sdk().Outcomes().start = Start::Ok;
    Sdk().Outcomes().startMs = 0;
    script = &e.GetScene().Root().AddChild("AdScript").AddComponent<UI::AdScript>();
    script->Init();
    Load();
    Wait(destroyAtMs);
    engine::GameObject::Destroy(&script->Owner());
    Wait(20000);
    if (WindowShown()) PressClose();
    Wait(10);
  }
  EXPECT_TRUE(ends.empty());
}

using AdScriptSceneTest = GameSceneTest;

TEST_F(AdScriptSceneTest, TheSceneKeepsOneAdScriptThatTheStartUpLeavesAlone) {
  engine::GameObject* holder = e.GetScene().Find("AdScript");
  ASSERT_TRUE(holder);
  EXPECT_TRUE(holder->GetComponent<UI::AdScript>());
  For(5000);
  EXPECT_FALSE(e.GetPlatform().PlatformAd().IsStarted());
  EXPECT_EQ(e.GetPlatform().PlatformAd().LoadCount(), 0);
}

}  // namespace
