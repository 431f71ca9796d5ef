/*
 * Checks a toast of one to three lines that closes itself after 360 frames. Open sets the texts,
 * shows as many lines as it was given and restarts the frame counter, which Last reports. Close
 * ends the toast early and sets the counter to 0. The tests count frames, not milliseconds,
 * because the counter does too.
 */
#include "game/ui/MsgDialog.h"

#include "game/scene/MsgDialogBuilder.h"
#include "tests/game/ui/UiFixture.h"

namespace {

class MsgDialogTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Start();
  }
  UI::MsgDialog& toast = MsgDialogBuilder::Build(canvas);
  engine::GameObject& panel = toast.Owner();
  engine::GameObject& layer = *toast.overLayer;
  bool Showing() const { return State(panel) == "Sliding In" && TakesInput(panel) && TakesInput(layer); }
  bool Line(const engine::Ref<engine::TextLabel>& l) const { return l->Owner().ActiveSelf(); }
};

TEST_F(MsgDialogTest, ClosesItselfAfter360Frames) {
  EXPECT_FALSE(panel.ActiveSelf());
  toast.Open("登录失败");
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_TRUE(Showing());
  EXPECT_EQ(State(layer), "FadeIn");
  Frames(359);
  EXPECT_TRUE(Showing());
  EXPECT_EQ(toast.Last(), 1);
  Frames(1);
  EXPECT_EQ(State(panel), "Sliding Out");
  EXPECT_EQ(State(layer), "FadeOut");
  EXPECT_FALSE(TakesInput(panel));
  EXPECT_FALSE(TakesInput(layer));
  EXPECT_EQ(toast.Last(), 0);
}

TEST_F(MsgDialogTest, ANewToastReplacesTheLinesAndShowsForAFull360Frames) {
  toast.Open("获取", "坚韧之心", "成就");
  EXPECT_TRUE(Line(toast.msgText1) && Line(toast.msgText2));
  Frames(200);
  toast.Open("没有足够的金币", "还差 20");
  EXPECT_EQ(toast.msgText0->text, "没有足够的金币");
  EXPECT_EQ(toast.msgText1->text, "还差 20");
  EXPECT_TRUE(Line(toast.msgText1));
  EXPECT_FALSE(Line(toast.msgText2)) << "a two-line toast after a three-line one hides the third line";
  // 200 + 359 = 559 frames after the first toast. Had the counter not been restarted, the toast
  // would have closed 160 frames into the second one.
  Frames(359);
  EXPECT_TRUE(Showing());
  Frames(1);
  EXPECT_EQ(State(panel), "Sliding Out");
}

TEST_F(MsgDialogTest, LinesFollowTheNumberOfTexts) {
  struct Case {
    int texts;
    bool second, third;
  };
  // Going from three texts to one and back up shows that lines are hidden as well as shown again.
  for (Case c : {Case{3, true, true}, Case{1, false, false}, Case{2, true, false}, Case{3, true, true}}) {
    if (c.texts == 1) toast.Open("a");
    if (c.texts == 2) toast.Open("a", "b");
    if (c.texts == 3) toast.Open("a", "b", "c");
    EXPECT_EQ(Line(toast.msgText1), c.second) << c.texts << " texts";
    EXPECT_EQ(Line(toast.msgText2), c.third) << c.texts << " texts";
  }
  toast.Close();
  EXPECT_FALSE(Line(toast.msgText1));
  EXPECT_FALSE(Line(toast.msgText2));
  EXPECT_EQ(toast.Last(), 0);
  // Longer than a full 360-frame run, so a counter still going after Close would show here.
  Frames(400);
  EXPECT_EQ(State(panel), "Sliding Out") << "a closed toast stays closed";
}

}  // namespace
