/*
 * Drives a button extension through simulated pointer input and records the loop time, in seconds,
 * at which its click, double-click and press callbacks run. SetUp hooks the callbacks before the
 * loop starts. The tests then tap, hold or leave the button, let time pass with For, and compare
 * the recorded times with the moment of the input. Clicks and presses are reported by later
 * frames, so a check made right after the input would see nothing.
 */
#include "game/ui/ButtonExtension.h"

#include "engine/input/PointerInput.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "tests/game/ui/UiFixture.h"

namespace {

// A button with the extension beside it, pressed through the pointer input at 240 frames a second.
class ButtonExtensionTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    auto& o = canvas.AddChild("Button");
    o.SetRect(100, 100, 300, 120);
    o.AddComponent<engine::Image>();
    o.AddComponent<engine::Button>();
    ext = &o.AddComponent<Utils::ButtonExtension>();
    ext->onClick = [this] { clicks.push_back(e.GetLoop().Time()); };
    ext->onDoubleClick = [this] { doubles.push_back(e.GetLoop().Time()); };
    ext->onPress = [this] { presses.push_back(e.GetLoop().Time()); };
    Start();
    Frames(1);
  }
  void Tap() { input.Tap(on); }

  engine::PointerInput input{e.GetScene()};
  const engine::Vec2 on{200, 150};
  Utils::ButtonExtension* ext = nullptr;
  std::vector<double> clicks, doubles, presses;
};

TEST_F(ButtonExtensionTest, LongPressFiresOncePastOneSecondAndItsReleaseIsNoClick) {
  struct Case {
    bool responseOnce;
    bool severalPresses;
  };
  for (Case c : {Case{true, false}, Case{false, true}}) {
    presses.clear();
    clicks.clear();
    ext->responseOnceByPress = c.responseOnce;
    const double start = e.GetLoop().Time();
    input.Down(on);
    For(1200);
    input.Up(on);
    // A click is reported half a second late, so the lists are checked only after a full second,
    // when a wrongly counted release would have shown up.
    For(1000);
    ASSERT_FALSE(presses.empty());
    EXPECT_GT(presses.front() - start, 1.0);
    EXPECT_LT(presses.front() - start, 1.0 + 2.0 / 240);
    // Held for 1200 ms, the button spends about 200 ms past the threshold, which is about 48
    // frames, so more than 40 presses are expected.
    if (c.severalPresses)
      EXPECT_GT(presses.size(), 40u) << "without responseOnceByPress the press fires every frame";
    else
      EXPECT_EQ(presses.size(), 1u);
    EXPECT_TRUE(clicks.empty()) << "responseOnce " << c.responseOnce;
    EXPECT_TRUE(doubles.empty());
    EXPECT_FALSE(ext->isPress);
  }
}

TEST_F(ButtonExtensionTest, ClicksAreReportedHalfASecondAfterTheFirst) {
  const double t0 = e.GetLoop().Time();
  Tap();
  For(300);
  Tap();
  For(1000);
  ASSERT_EQ(doubles.size(), 1u);
  // The half second runs from the first tap: the second comes at 0.3 s, and the double click
  // follows 0.2 s after that.
  EXPECT_NEAR(doubles[0] - t0, 0.5, 2.0 / 240);
  EXPECT_TRUE(clicks.empty());

  const double t1 = e.GetLoop().Time();
  Tap();
  For(1000);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_NEAR(clicks[0] - t1, 0.5, 2.0 / 240);
  EXPECT_EQ(doubles.size(), 1u);
}

TEST_F(ButtonExtensionTest, LeavingTheButtonEndsThePress) {
  input.Down(on);
  For(500);
  input.Move({900, 900});
  // 500 ms on the button plus these 1000 ms exceed the one-second threshold, so a press that went
  // on counting outside would fire.
  For(1000);
  input.Up({900, 900});
  EXPECT_TRUE(presses.empty());
  EXPECT_FALSE(ext->isDown);
}

}  // namespace

namespace {

// A handler that closes the window the button is on destroys the button while it runs (the
// sanitizer build fails here on any use of the freed button).
TEST_F(ButtonExtensionTest, AHandlerMayDestroyTheButtonItBelongsTo) {
  for (int kind = 0; kind < 2; ++kind) {
    auto& o = canvas.AddChild("Closing");
    o.SetRect(500, 500, 200, 100);
    o.AddComponent<engine::Image>();
    auto& closing = o.AddComponent<Utils::ButtonExtension>();
    int calls = 0;
    auto destroy = [&o, &calls] {
      ++calls;
      engine::GameObject::Destroy(&o);
    };
    if (kind == 0) {
      closing.onClick = destroy;
      input.Tap({600, 550});
    } else {
      closing.onPress = destroy;
      input.Down({600, 550});
    }
    // Long enough for both the click report at 0.5 s and the long press at 1 s.
    For(1500);
    EXPECT_EQ(calls, 1) << (kind == 0 ? "click" : "press");
    EXPECT_EQ(canvas.FindChild("Closing"), nullptr);
  }
}

}  // namespace
