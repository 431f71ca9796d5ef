/*
 * Launches story templates from a fixture folder through the launcher of the whole game scene, and
 * checks the host object, the list that holds it and the dialogue window. Launch only sets the
 * story up; its first state is entered in the next frame, so the tests look at the window both
 * before and after that frame. The last argument decides whether the dialogue is opened at launch
 * or left to the story.
 */
#include <string>

#include "engine/fsm/StateMachine.h"
#include "engine/widgets/TextLabel.h"
#include "game/state/GameSavePlayer.h"
#include "game/ui/EndWindow.h"
#include "game/story/ChartWindow.h"
#include "game/story/TownFsmManager.h"
#include "game/story/TownSelectButton.h"
#include "game/story/TownStoryLauncher.h"
#include "tests/game/flow/GameSceneTest.h"

namespace {

// The whole scene over a content folder holding a few town stories of the place folder "Test".
class TownStoryLaunch : public GameSceneTest {
 protected:
  TownStoryLaunch() : GameSceneTest(TEST_FIXTURES_DIR "/plot/town") {}
  engine::GameObject* Launch(const char* path, bool character) {
    // The path is taken below the place folder, giving "Plot/Town/Test/" and the path, and the
    // number becomes part of the host's name.
    return gm->Owner().GetComponent<TownStoryLauncher>()->Launch("Test", path, 11003, character);
  }
  engine::GameObject& List() { return *gm->fsmListWindow; }
  ChartWindow& Chart() { return *gm->chartWindow; }
  std::string State(engine::GameObject& host) {
    auto* machine = host.GetComponent<engine::fsm::StateMachine>();
    if (machine->Stopped()) return "stopped";
    // Empty until the first frame has run, when the machine has no state yet.
    return machine->CurrentState() ? *machine->CurrentState() : "";
  }
};

TEST_F(TownStoryLaunch, ACharacterCardWiresTheHostOpensTheDialogueAndClosesItAtTheEnd) {
  engine::GameObject* host = Launch("Chat", true);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->Parent(), &List());
  EXPECT_EQ(host->Name(), "剧情状态机 11003");
  auto* town = host->GetComponent<TownFsmManager>();
  EXPECT_EQ(town->chartWindow.Get(), &Chart());
  EXPECT_EQ(town->gameManager.Get(), gm);
  EXPECT_TRUE(Chart().IsOpen()) << "opened before the story's first frame";
  EXPECT_EQ(State(*host), "");
  e.GetLoop().RunFrame(0.01);
  EXPECT_EQ(State(*host), "问候");
  // Written straight into the save, so the energy text can only show 33 if the click refreshes the
  // panel.
  Data::GameSave::Player::Energy = 33;
  Chart().btnList->Child(0)->GetComponent<UI::TownSelectButton>()->selfBtn->Click();
  e.GetLoop().RunFrame(0.01);
  EXPECT_EQ(State(*host), "结束");
  EXPECT_EQ(e.GetScene().Find("Canvas/TownManager/playerEnergyText")->GetComponent<engine::TextLabel>()->text, "33")
      << "a free option refreshes the status panels too";
  EXPECT_FALSE(Chart().IsOpen());
  EXPECT_EQ(host->Parent(), &List()) << "the host stays until the next place opens";
}

TEST_F(TownStoryLaunch, ABuildingCardLeavesTheDialogueToItsFirstState) {
  engine::GameObject* host = Launch("Chat", false);
  ASSERT_NE(host, nullptr);
  EXPECT_FALSE(Chart().IsOpen());
  e.GetLoop().RunFrame(0.01);
  EXPECT_TRUE(Chart().IsOpen());
}

TEST_F(TownStoryLaunch, AnEndingStoryFillsTheEndingWindowOnly) {
  ASSERT_NE(Launch("Ending", false), nullptr);
  e.GetLoop().RunFrame(0.01);
  EXPECT_EQ(gm->endWindow->desc->text, "深渊之下，星云终于找到了回家的路。");
  EXPECT_EQ(gm->endWindow->background->spritePath, std::string(UI::EndWindow::BackgroundFolder) + "end_home");
  EXPECT_FALSE(gm->endWindow->Owner().ActiveSelf()) << "filled, not opened";
}

TEST_F(TownStoryLaunch, AStoppedStoryClosesTheDialogue) {
  // This story stops within its first frame, after the launch has already opened the dialogue; the
  // window must not stay open over it.
  engine::GameObject* host = Launch("Loop", true);
  ASSERT_NE(host, nullptr);
  EXPECT_TRUE(Chart().IsOpen());
  e.GetLoop().RunFrame(0.01);
  EXPECT_EQ(State(*host), "stopped");
  EXPECT_FALSE(Chart().IsOpen());
}

TEST_F(TownStoryLaunch, AMissingOrBrokenTemplateStartsNothingAndNamesItsPath) {
  for (const char* path : {"Nope", "Broken"}) {
    SCOPED_TRACE(path);
    // Emptied for each path, so that the error found below belongs to this launch.
    sink->Clear();
    EXPECT_EQ(Launch(path, true), nullptr);
    EXPECT_EQ(List().ChildCount(), 0u);
    EXPECT_FALSE(Chart().IsOpen());
    EXPECT_TRUE(sink->Contains(engine::LogType::Error, std::string("Plot/Town/Test/") + path));
  }
  // The sink now holds only the messages of the last path, "Broken", whose error must also name
  // the field.
  EXPECT_TRUE(sink->Contains(engine::LogType::Error, "field \"物品ID\""));
}

}  // namespace
