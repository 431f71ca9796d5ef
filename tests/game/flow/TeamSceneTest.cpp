/*
 * Checks that the built scene holds the party window with its slots, dialogs and pickers, that the
 * game manager and the town refer to the same instance, and that a click on the town's team button
 * opens it.
 */
#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "game/flow/GameManager.h"
#include "game/flow/TownManager.h"
#include "game/windows/Team.h"
#include "tests/game/flow/GameSceneTest.h"

namespace {

class TeamSceneTest : public GameSceneTest {
 protected:
  // Gives null for a path that is not in the scene, which the path loop below turns into a
  // failure.
  engine::GameObject* Find(const std::string& path) { return e.GetScene().Find(path); }
};

TEST_F(TeamSceneTest, TheTownsTeamButtonOpensThePartyWindowBuiltWithItsSlotsAndPickers) {
  // EXPECT keeps the loop going, so one run reports each missing path.
  for (const std::string path : {"Canvas/Team/avatar0", "Canvas/Team/avatar4", "Canvas/Team/organize",
                                 "Canvas/Team/give", "Canvas/Team/figureTalentGroup/abilityDescGroup",
                                 "Canvas/TeamEquip/itemScrollRect", "Canvas/TeamGive/ok", "Canvas/TownManager/teamBtn"})
    EXPECT_NE(Find(path), nullptr) << path;
  auto* team = Find("Canvas/Team")->GetComponent<UI::Team>();
  ASSERT_NE(team, nullptr);
  EXPECT_EQ(gm->teamManager.Get(), team);
  ASSERT_TRUE(gm->townManager);
  EXPECT_EQ(gm->townManager->team.Get(), team);
  EXPECT_TRUE(team->loadDataWindow);
  EXPECT_TRUE(team->msgDialog);
  EXPECT_TRUE(team->talentInfoWindow);
  EXPECT_TRUE(team->playerBackpackEquipCheck);

  Find("Canvas/TownManager/teamBtn")->GetComponent<engine::Button>()->Click();
  // Leaves the window time to open before its state is read.
  For(300);
  EXPECT_TRUE(Find("Canvas/Team")->ActiveInHierarchy());
  EXPECT_TRUE(Find("Canvas/Team")->GetComponent<engine::CanvasGroup>()->blocksRaycasts);
}

}  // namespace
