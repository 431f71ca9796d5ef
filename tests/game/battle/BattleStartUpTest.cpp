// The expedition screen in the game's scene after the start-up, and the start-up's need of it.
#include "engine/widgets/TextLabel.h"
#include "game/abyss/Abyss.h"
#include "game/battle/BattleManager.h"
#include "game/ui/ExceptionHandler.h"
#include "game/ui/ExceptionWindow.h"
#include "game/ui/UIManager.h"
#include "tests/game/flow/GameSceneTest.h"

namespace {

// Over the game's own content, whose start-up logs no error.
class BattleStartUpTest : public GameSceneTest {
 protected:
  BattleStartUpTest() : GameSceneTest(GAME_CONTENT_DIR) {}
};

TEST_F(BattleStartUpTest, TheStartUpLeavesTheExpeditionScreenInactiveWithoutCards) {
  // The loop runs before any check because the start-up happens in it; its log lines are then
  // complete for the last loop below.
  e.GetLoop().RunFor(5000);
  const auto* screen = e.GetScene().Find("Canvas/Abyss");
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->ActiveSelf());
  ASSERT_NE(screen->GetComponent<UI::Abyss>(), nullptr);
  auto* battle = screen->GetComponent<Battle::BattleManager>();
  // Both managers must refer to the components on this very screen object, not to other instances.
  EXPECT_EQ(gm->battleManager.Get(), battle);
  EXPECT_EQ(gm->Owner().GetComponent<UIManager>()->abyssManager.Get(), screen->GetComponent<UI::Abyss>());
  // Cards come with Input() and ReadyBattle(), and the start-up must call neither.
  EXPECT_EQ(screen->Find("ourGroup/figureContent")->ChildCount(), 0u);
  EXPECT_EQ(screen->Find("enemyGroup/enemyContent")->ChildCount(), 0u);
  const auto* pause = screen->Find("pauseText");
  EXPECT_FALSE(pause->ActiveSelf());
  EXPECT_EQ(pause->GetComponent<engine::TextLabel>()->text, "战斗暂停");
  for (const auto& line : sink->Lines()) EXPECT_FALSE(engine::IsErrorLevel(line.type)) << line.message;
}

TEST_F(BattleStartUpTest, WithoutTheBattleManagerTheStartUpEndsNamingIt) {
  // Cleared before the loop runs, since the start-up looks at the reference while it runs.
  gm->battleManager = nullptr;
  e.GetLoop().RunFor(6000);
  const std::string message = "[GM] 战斗管理组件未绑定!";
  EXPECT_TRUE(sink->Contains(engine::LogType::Exception, message));
  // The failure has to reach the player's window as well as the log. Report() builds the expected
  // text, so a change to its layout does not break this test.
  EXPECT_EQ(gm->exWindow->Owner().Find("text")->GetComponent<engine::TextLabel>()->text,
            Utils::ExceptionHandler::Report(engine::LogType::Exception, message));
}

}  // namespace
