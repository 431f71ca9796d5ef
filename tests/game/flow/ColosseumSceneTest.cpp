/*
 * Checks that the colosseum's windows are built in the town scene, linked to their managers and
 * bound to their buttons. The test first looks up the objects by path, then compares component
 * fields with them, and finally presses buttons and reads the resulting state from the window.
 */
#include <string>
#include <vector>

#include "engine/widgets/Button.h"
#include "game/flow/GameManager.h"
#include "game/flow/TownManager.h"
#include "game/windows/ColosseumWindow.h"
#include "game/windows/SelectLevelWindow.h"
#include "tests/game/flow/GameSceneTest.h"

namespace {

class ColosseumSceneTest : public GameSceneTest {
 protected:
  engine::GameObject* Find(const std::string& path) { return e.GetScene().Find(path); }
  // The path must name an object with a button, as the result is used unchecked.
  void Press(const std::string& path) { Find(path)->GetComponent<engine::Button>()->Click(); }
};

TEST_F(ColosseumSceneTest, TheTownsColosseumIsBuiltWithItsResultWindowAndBoundLevelButtons) {
  for (const std::string field : {"levelText", "battleBtn", "battleBtn/btnText", "btnPS", "closeBtn", "selectLevelBtn",
                                  "speedBtn", "speedBtn/battleSpeedUp", "figureContent", "enemyContent"})
    EXPECT_NE(Find("Canvas/ColosseumWindow/" + field), nullptr) << field;
  for (const std::string path : {"Canvas/ColosseumWindowOverLayer", "Canvas/ColosseumEndWindow/itemScrollRect/itemList",
                                 "Canvas/ColosseumEndWindow/noHaveMsg", "Canvas/SelectLevelWindowOverLayer"})
    EXPECT_NE(Find(path), nullptr) << path;
  // Fetched once and used to the end, so the presses below are judged on the same window the town
  // manager refers to.
  auto* colosseum = Find("Canvas/ColosseumWindow")->GetComponent<UI::Colosseum::ColosseumWindow>();
  ASSERT_NE(colosseum, nullptr);
  ASSERT_TRUE(gm->townManager);
  EXPECT_EQ(gm->townManager->colosseumWindow.Get(), colosseum);
  EXPECT_TRUE(colosseum->colosseumEndWindow);

  auto* choice = Find("Canvas/SelectLevelWindow")->GetComponent<UI::Colosseum::SelectLevelWindow>();
  ASSERT_NE(choice, nullptr);
  std::vector<int> levels;
  for (const auto& level : choice->_selectLevels) levels.push_back(level->层数);
  // The order counts as well as the values.
  EXPECT_EQ(levels, (std::vector<int>{1, 10, 50, 100, 200, 450}));
  // Bound when the scene was built: a level's press sets the start.
  colosseum->ChangeLevel(7);
  // The start was moved to 7 just before, so a 1 afterwards can come only from this press.
  Press("Canvas/SelectLevelWindow/buttonList/level1");
  EXPECT_EQ(colosseum->_startLevel, 1);
  EXPECT_EQ(colosseum->levelText->text, "第1层");

  Press("Canvas/ColosseumWindow/selectLevelBtn");
  EXPECT_TRUE(Find("Canvas/SelectLevelWindow")->ActiveInHierarchy());
  Press("Canvas/ColosseumWindow/speedBtn");
  EXPECT_TRUE(Find("Canvas/ColosseumWindow/speedBtn/battleSpeedUp")->ActiveSelf());
  // One press both shows the marker and sets this limit to 10.
  EXPECT_EQ(colosseum->_fixedMax, 10);
}

}  // namespace
