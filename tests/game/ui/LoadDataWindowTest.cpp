/*
 * Checks the busy overlay, which counts holds: Open adds one, Close takes one away, and the
 * overlay hides after the last release. Hiding takes 310 ms, during which input stays blocked
 * although IsOpen is already false. A new Open in that time has to cancel the pending hide, so
 * most tests place their checks just before or after the 310 ms.
 */
#include "game/ui/LoadDataWindow.h"

#include "game/scene/LoadDataWindowBuilder.h"
#include "tests/game/ui/UiFixture.h"

namespace {

class LoadDataWindowTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Start();
  }
  UI::LoadDataWindow& w = LoadDataWindowBuilder::Build(canvas);
  engine::GameObject& panel = w.Owner();
  engine::GameObject& layer = *w.overLayer;
  // Shown and blocking: both objects active, taking input, and not playing their hiding states.
  bool Shown() const {
    return panel.ActiveSelf() && layer.ActiveSelf() && TakesInput(panel) && TakesInput(layer) &&
           State(panel) == "FadeIn" && State(layer) == "FadeIn";
  }
};

TEST_F(LoadDataWindowTest, StartsHiddenAndInactive) {
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_FALSE(layer.ActiveSelf());
  EXPECT_FALSE(w.IsOpen());
}

TEST_F(LoadDataWindowTest, NestedHoldsKeepTheFirstCaptionAndHideOnlyAfterTheLastRelease) {
  w.Open(UI::LoadDataWindow::kLoading);
  w.Open(UI::LoadDataWindow::kServer);
  w.Open(UI::LoadDataWindow::kWorking);
  // The first Open sets the caption, and the two nested ones leave it alone.
  EXPECT_EQ(w.text->text, "正在加载,请稍后");
  EXPECT_TRUE(Shown());
  w.Close();
  w.Close();
  For(400);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(w.IsOpen());
  // Finding the caption at position 0 means the text starts with it; dots may follow.
  EXPECT_EQ(w.text->text.rfind("正在加载,请稍后", 0), 0u);

  w.Close();
  EXPECT_FALSE(w.IsOpen());
  For(100);
  EXPECT_EQ(State(panel), "Close");
  EXPECT_EQ(State(layer), "FadeOut");
  EXPECT_TRUE(TakesInput(panel)) << "input stays blocked while the overlay animates away";
  // 100 + 250 = 350 ms after the release, past the 310 ms.
  For(250);
  EXPECT_FALSE(TakesInput(panel));
  EXPECT_FALSE(TakesInput(layer));
  EXPECT_EQ(w.Holds(), 0u);
}

TEST_F(LoadDataWindowTest, CaptionByKindAndOtherKindsKeepThePreviousOne) {
  struct Case {
    int kind;
    const char* caption;
  };
  // Each run shows the overlay afresh; kind 7 keeps what kind 2 set.
  for (Case c : {Case{1, "正在与服务器进行通信"}, Case{3, "正在加载,请稍后"}, Case{2, "正在执行操作,请稍后"},
                 Case{7, "正在执行操作,请稍后"}}) {
    w.Open(c.kind);
    EXPECT_EQ(w.text->text, c.caption) << "kind " << c.kind;
    w.Close();
    // The overlay must be fully hidden before the next kind is tried, so that its Open counts as a
    // first one and may set the caption.
    For(400);
  }
}

TEST_F(LoadDataWindowTest, ReopenedWhileClosingStaysShownAndTakingInput) {
  // Right after the release, in the middle of the close, and 5 ms before its end.
  for (double reopenAfter : {5.0, 100.0, 305.0}) {
    w.Open(1);
    w.Close();
    For(reopenAfter);
    w.Open(2);
    EXPECT_TRUE(w.IsOpen());
    For(500);  // well past the first release's 310 ms
    EXPECT_TRUE(Shown()) << "re-opened " << reopenAfter << " ms into the close";
    EXPECT_TRUE(w.IsOpen());
    EXPECT_EQ(w.text->text.rfind("正在执行操作,请稍后", 0), 0u);
    w.Close();
    For(400);
    EXPECT_FALSE(TakesInput(panel));
    EXPECT_FALSE(TakesInput(layer));
  }
}

TEST_F(LoadDataWindowTest, ASecondReleaseDuringAnEarlierOnesCloseKeepsInputBlockedForItsOwn310Ms) {
  w.Open(1);
  w.Close();
  For(200);
  w.Open(1);
  w.Close();  // its own hide starts now
  // The first hide would end at 310 ms and the second, started at 200 ms, at 510 ms. The checks
  // fall at 400 and 550 ms.
  For(200);   // the first release's 310 ms are over, the second's are not
  EXPECT_TRUE(TakesInput(panel));
  EXPECT_TRUE(TakesInput(layer));
  For(150);
  EXPECT_FALSE(TakesInput(panel));
}

TEST_F(LoadDataWindowTest, AReleaseWithoutHoldChangesNothingAndWarns) {
  w.Close();
  EXPECT_TRUE(sink->Contains(engine::LogType::Warning, "[LoadDataWindow]"));
  For(400);
  EXPECT_FALSE(panel.ActiveSelf());

  w.Open(3);
  w.Close();
  For(400);
  // Drops the earlier warning, so the one found below must come from the next release.
  sink->Clear();
  w.Close();
  For(400);
  EXPECT_TRUE(sink->Contains(engine::LogType::Warning, "[LoadDataWindow]"));
  EXPECT_FALSE(sink->Contains(engine::LogType::Error, ""));
  EXPECT_FALSE(sink->Contains(engine::LogType::Exception, ""));
  EXPECT_EQ(w.Holds(), 0u);
  w.Open(1);  // and the next hold still works
  EXPECT_TRUE(Shown());
}

TEST_F(LoadDataWindowTest, DotsGrowOneEvery14FramesUpToFiveThenStartAgain) {
  w.Open(1);
  const std::string rsl = "正在与服务器进行通信";
  std::vector<std::size_t> dotsAt;  // dots after each 14 frames
  for (int step = 0; step < 7; ++step) {
    Frames(14);
    // Each dot is one byte, so the extra length of the text is the number of dots.
    dotsAt.push_back(w.text->text.size() - rsl.size());
  }
  // The counter starts at 0, so the first change comes after 14 frames.
  EXPECT_EQ(dotsAt, (std::vector<std::size_t>{1, 2, 3, 4, 5, 0, 1}));
  Frames(13);
  EXPECT_EQ(w.text->text, rsl + ".");
  Frames(1);
  EXPECT_EQ(w.text->text, rsl + "..");
}

}  // namespace
