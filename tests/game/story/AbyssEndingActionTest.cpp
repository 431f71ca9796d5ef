// A layer story's ending on the whole scene: 结局 closes the expedition and opens the ending without
// banking the bags, and after a way home it is refused.
#include <string>

#include "engine/fsm/StateMachine.h"
#include "engine/fsm/TemplateCheck.h"
#include "game/story/AbyssFsmManager.h"
#include "game/story/StoryRegistry.h"
#include "tests/game/abyss/AbyssHomeFixture.h"

namespace {

class AbyssEndingActionTest : public AbyssHomeFixture {
 protected:
  // A story on the screen's host whose first state ends the run with `ending`.
  void RunEnding(int ending) {
    engine::fsm::CheckReport report;
    const std::string text = R"({"host": "Abyss", "start": "A", "states": [{"name": "A", "actions": [{"action": "Fsm.Abyss.结局", "结局id": )" +
                             std::to_string(ending) + "}]}]}";
    auto& registry = StoryRegistry::Process();
    auto story = engine::fsm::TemplateCheck::Check(text, "Plot/Abyss/T", registry, registry.Lookups(), report);
    ASSERT_TRUE(story);
    auto& object = Screen().FsmList->AddChild("Story");
    object.AddComponent<AbyssFsmManager>().abyssManager = &Screen();
    object.AddComponent<engine::fsm::StateMachine>(story);
    For(500);
  }
};

TEST_F(AbyssEndingActionTest, TheEndingClosesTheExpeditionAndOpensTheEndingWithoutBanking) {
  Ending(10100, 99, Failing());
  Bags({{FirstItem + 1, 2}}, {FirstEquip + 1});
  Screen().goPowerGet = 4;
  RunEnding(10100);
  EXPECT_EQ(gm->_endType, 10100);
  EXPECT_FALSE(Screen().Owner().ActiveSelf());
  EXPECT_TRUE(Inventory().empty());
  EXPECT_TRUE(Equipment().empty());
  EXPECT_EQ(Data::GameSave::Player::GetNowRoundGoPower(), 0);
}

TEST_F(AbyssEndingActionTest, AfterAWayHomeTheEndingIsRefused) {
  Ending(10100, 99, Failing());
  Screen().BackGround();
  RunEnding(10100);
  EXPECT_NE(gm->_endType, 10100);
  EXPECT_EQ(Screen()._backStatus, -5);
  EXPECT_TRUE(sink->Contains(engine::LogType::Warning, "结局10100不再打开"));
}

}  // namespace
