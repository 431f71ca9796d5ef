// The expedition's option window: its options, its opening and its awaited closing.
#include <string>
#include <vector>

#include "engine/widgets/Animator.h"
#include "engine/widgets/CanvasGroup.h"
#include "tests/game/abyss/AbyssScreenFixture.h"

namespace {

// The tests drive the window directly through its own methods and step the loop by hand, so the
// timing of a closing can be checked to within a few dozen milliseconds.
class AbyssSpecialWindowTest : public AbyssScreenFixture {
 protected:
  UI::AbyssSpecialWindow& W() const { return *abyss->abyssSpecialWindow; }
  // Input counts as taken when both flags are set; an object without a canvas group counts as
  // taking none.
  static bool TakesInput(const engine::GameObject& o) {
    auto* group = o.GetComponent<engine::CanvasGroup>();
    return group && group->blocksRaycasts && group->interactable;
  }
  engine::Button& Option(std::size_t i) const {
    return *W().buttonGroup->Child(i)->GetComponent<UI::AbyssSpecialSelectButton>()->selfBtn;
  }
};

TEST_F(AbyssSpecialWindowTest, OptionsAreReusedByPositionAndSetTextHidesThemPressableAgain) {
  int pressed = 0;
  W().SetButton(0, "搜索")->AddListener([&] { ++pressed; });
  W().SetButton(1, "离开");
  // Switched off by hand, as a closing would leave it, so that the later check shows SetText
  // making it pressable again.
  Option(0).interactable = false;
  W().SetText("洞穴深处传来水声。");
  EXPECT_EQ(W().infoText->text, "洞穴深处传来水声。");
  EXPECT_TRUE(Shown<UI::AbyssSpecialSelectButton>(*W().buttonGroup).empty());
  EXPECT_TRUE(Option(0).interactable);

  engine::Button* again = W().SetButton(0, "点击继续");
  // Position 0 returns the same button with its caption and listener replaced. Position 1 stays as
  // a hidden child, which is why two children exist while one caption is shown.
  EXPECT_EQ(again, &Option(0));
  again->Click();
  EXPECT_EQ(pressed, 0);  // the earlier listener is gone
  EXPECT_EQ(W().buttonGroup->ChildCount(), 2u);
  EXPECT_EQ(Shown<UI::AbyssSpecialSelectButton>(*W().buttonGroup), std::vector<std::string>{"点击继续"});
}

TEST_F(AbyssSpecialWindowTest, ClosingTurnsTheOptionsOffAtOnceAndTheInputAfter200Ms) {
  W().SetButton(0, "离开");
  W().Open();
  EXPECT_TRUE(TakesInput(W().Owner()));
  EXPECT_TRUE(TakesInput(*W().overLayer));
  // The returned task is kept so the test can ask whether the closing has finished while the loop
  // is stepped.
  auto closing = W().Close();
  EXPECT_FALSE(Option(0).interactable);
  EXPECT_EQ(W().Owner().GetComponent<engine::Animator>()->CurrentState(), "Close");
  EXPECT_EQ(W().overLayer->GetComponent<engine::Animator>()->CurrentState(), "FadeOut");
  // The steps bracket the 200 ms limit: input is still on at 150 ms and off at 250 ms, and the
  // task itself must be done by 280 ms.
  e.GetLoop().RunFor(150);
  EXPECT_TRUE(TakesInput(W().Owner()));
  EXPECT_FALSE(closing.Done());
  e.GetLoop().RunFor(100);
  EXPECT_FALSE(TakesInput(W().Owner()));
  EXPECT_FALSE(TakesInput(*W().overLayer));
  e.GetLoop().RunFor(30);
  EXPECT_TRUE(closing.Done());
}

TEST_F(AbyssSpecialWindowTest, OpeningDuringAClosingKeepsTheNewPromptsInput) {
  W().Open();
  auto closing = W().Close();
  // The window reopens 100 ms into the closing. By 400 ms the old closing has run out, and its
  // late switch-off must not have hit the new prompt, its overlay or its option.
  e.GetLoop().RunFor(100);
  W().SetText("又一个选择");
  W().SetButton(0, "好");
  W().Open();
  e.GetLoop().RunFor(300);
  EXPECT_TRUE(closing.Done());
  EXPECT_TRUE(TakesInput(W().Owner()));
  EXPECT_TRUE(TakesInput(*W().overLayer));
  EXPECT_TRUE(Option(0).interactable);
}

}  // namespace
