/*
 * Takes the building window through one visit on the scene's canvas: title, open, typed text, two
 * options, skip, new text, close. Its canvas group tells whether the open window takes input.
 */
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Typewriter.h"
#include "game/story/BuildWindow.h"
#include "tests/game/story/TownStoryFixture.h"

namespace {

class BuildWindowTest : public TownStoryTest {};

TEST_F(BuildWindowTest, FollowsItsTypingOpensAndClosesLikeTheOtherWindows) {
  BuildWindow& window = ChartWindowBuilder::BuildSecond(*e.GetScene().Find("Canvas"));
  window.SetTitle("铁匠铺");
  window.Open();
  e.GetLoop().RunFrame(0.01);
  EXPECT_TRUE(window.Owner().GetComponent<engine::CanvasGroup>()->blocksRaycasts);
  window.SetText("炉火正旺，铁砧上的剑还没有开刃。");
  EXPECT_FALSE(window.GetPlayEnd()) << "typing";
  window.SetButton(0, 10, "打磨");
  window.SetButton(1, 0, "离开");
  // Skipping ends the typing at once, so the full text can be compared without running the frames
  // it would take.
  window.SkipPlay();
  EXPECT_TRUE(window.GetPlayEnd());
  EXPECT_EQ(window.infoText->text, "炉火正旺，铁砧上的剑还没有开刃。");
  EXPECT_EQ(window.nameText->text, "铁匠铺");
  EXPECT_EQ(window.btnList->ChildCount(), 2u);
  window.SetText("");
  EXPECT_FALSE(window.btnList->Child(0)->ActiveSelf()) << "a new text hides the options";
  window.Close();
  EXPECT_FALSE(window.Owner().GetComponent<engine::CanvasGroup>()->blocksRaycasts);
}

}  // namespace
