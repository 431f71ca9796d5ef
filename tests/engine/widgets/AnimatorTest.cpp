/*
 * Plays named clips on a window inside a running engine and checks its alpha, scale and offset
 * right after Play and again after simulated time. The fixture attaches an animator to the window
 * and loads the scene; a test then calls Play and moves time on with RunFrames, or with RunFor in
 * milliseconds, while clip durations are in seconds. Alpha is kept in a CanvasGroup next to the
 * animator, scale and offset in the window itself. The expected values come from the built-in
 * states or from clips a test registers under a name.
 */
#include "engine/widgets/Animator.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/widgets/CanvasGroup.h"

namespace {

using engine::Animator;
using engine::CanvasGroup;
using engine::Vec2;

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    engine.GetScene().Load();
    engine.GetLoop().RunFrames(1);
  }
  // Needs a CanvasGroup on the window: call it after a clip with an alpha channel was played or a
  // test added the group, since the pointer is not checked.
  float Alpha() const { return window.GetComponent<CanvasGroup>()->alpha; }

  // Declaration order matters: the window needs the engine and the animator needs the window. All
  // three exist before the constructor body loads the scene.
  engine::Engine engine{{}};
  engine::GameObject& window = engine.GetScene().Root().AddChild("Canvas").AddChild("Window");
  Animator& animator = window.AddComponent<Animator>();
};

// Fields ending in 0 are expected straight after Play, before a frame has run; those ending in 1
// once the clip is over.
struct StateCase {
  const char* state;
  float alpha0, alpha1;
  Vec2 scale0, scale1;
  Vec2 offset0, offset1;
};

TEST_F(AnimatorTest, BuiltInStatesApplyStartAtOnceAndHoldEnd) {
  const StateCase cases[] = {
      {"FadeIn", 0, 1, {1, 1}, {1, 1}, {}, {}},
      {"FadeOut", 1, 0, {1, 1}, {1, 1}, {}, {}},
      {"Out", 0, 1, {0.85f, 0.85f}, {1, 1}, {}, {}},
      {"Close", 1, 0, {1, 1}, {0.85f, 0.85f}, {}, {}},
      {"Sliding In", 0, 1, {1, 1}, {1, 1}, {0, -240}, {0, 0}},
      {"Sliding Out", 1, 0, {1, 1}, {1, 1}, {0, 0}, {0, -240}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    window.scale = {1, 1};  // a clip leaves the channels it does not animate alone
    window.offset = {};
    animator.Play(c.state);
    EXPECT_EQ(Alpha(), c.alpha0);
    EXPECT_EQ(window.scale, c.scale0);
    EXPECT_EQ(window.offset, c.offset0);
    EXPECT_TRUE(animator.IsPlaying());
    EXPECT_EQ(animator.CurrentState(), c.state);

    engine.GetLoop().RunFor(100);  // part way: strictly between
    EXPECT_GT(Alpha(), std::min(c.alpha0, c.alpha1));
    EXPECT_LT(Alpha(), std::max(c.alpha0, c.alpha1));

    // 400 ms in all, past the end of each built-in clip; the 200 ms after that show that the end
    // value is held.
    engine.GetLoop().RunFor(300);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(Alpha(), c.alpha1);
    EXPECT_EQ(window.scale, c.scale1);
    EXPECT_EQ(window.offset, c.offset1);
    engine.GetLoop().RunFor(200);
    EXPECT_EQ(Alpha(), c.alpha1);
  }
}

TEST_F(AnimatorTest, PlayFromAnEarlierHookShowsTheStartThatFrame) {
  struct Opener : engine::Behaviour {
    Animator* target = nullptr;
    void OnFrame(float) override {
      // The target is cleared after one Play. Were it kept, the clip would restart in each frame
      // and alpha would still be 0 in the second one.
      if (target) target->Play("FadeIn");
      target = nullptr;
    }
  };
  auto& opener = engine.GetScene().Root().AddChild("Opener").AddComponent<Opener>();
  window.Parent()->SetParent(engine.GetScene().Root());  // the window's hooks now run after the opener's
  opener.target = &animator;
  engine.GetLoop().RunFrames(1);
  EXPECT_EQ(Alpha(), 0);
  engine.GetLoop().RunFrames(1);
  EXPECT_GT(Alpha(), 0);
}

TEST_F(AnimatorTest, UsesTheCanvasGroupAlreadyThere) {
  auto& group = window.AddComponent<CanvasGroup>();
  animator.Play("FadeOut");
  engine.GetLoop().RunFor(400);
  EXPECT_EQ(group.alpha, 0);
  // The animator and the group from the test; a group added by the animator would make three.
  EXPECT_EQ(window.Components().size(), 2u);
}

TEST_F(AnimatorTest, NewStateReplacesTheRunningOneFromItsStart) {
  animator.Play("Out");
  engine.GetLoop().RunFor(100);
  // Out is part way here, so alpha is below 1. Close jumps to its own start instead of going on
  // from the interrupted values.
  animator.Play("Close");
  EXPECT_EQ(animator.CurrentState(), "Close");
  EXPECT_EQ(Alpha(), 1);
  EXPECT_EQ(window.scale, (Vec2{1, 1}));
  engine.GetLoop().RunFor(400);
  EXPECT_EQ(Alpha(), 0);
  EXPECT_EQ(window.scale, (Vec2{0.85f, 0.85f}));
}

TEST_F(AnimatorTest, CustomClipsOverrideAndStartFromCurrentValues) {
  window.offset = {30, 0};
  // Takes the place of the built-in FadeIn. No start value is given, so the clip begins at the
  // alpha the window has.
  animator.AddState("FadeIn", {.duration = 0.5f, .alphaTo = 0.5f});
  animator.AddState("Nudge", {.duration = 0.1f, .offsetTo = Vec2{0, 50}});
  animator.Play("Nudge");
  EXPECT_EQ(window.GetComponent<CanvasGroup>(), nullptr);  // no alpha channel, no group added
  engine.GetLoop().RunFor(200);
  EXPECT_EQ(window.offset, (Vec2{0, 50}));

  animator.Play("FadeIn");  // alpha from its current 1 towards 0.5
  EXPECT_EQ(Alpha(), 1);
  // 300 of the clip's 500 ms; the second 300 ms take it past the end.
  engine.GetLoop().RunFor(300);
  EXPECT_TRUE(animator.IsPlaying());
  engine.GetLoop().RunFor(300);
  EXPECT_EQ(Alpha(), 0.5f);
  EXPECT_EQ(window.offset, (Vec2{0, 50}));
}

TEST_F(AnimatorTest, UnknownStateWarnsAndChangesNothing) {
  auto sink = std::make_shared<engine::CaptureSink>();
  engine::Log::AddSink(sink);
  animator.Play("FadeIn");
  engine.GetLoop().RunFor(100);
  // No frame runs between this reading and the check below, so the two must be exactly equal
  // although FadeIn is still moving.
  const float alpha = Alpha();
  animator.Play("Wobble");
  engine::Log::RemoveSink(sink);

  EXPECT_TRUE(sink->Contains(engine::LogType::Warning, "Wobble"));
  EXPECT_TRUE(sink->Contains(engine::LogType::Warning, "Canvas/Window"));
  EXPECT_EQ(Alpha(), alpha);
  EXPECT_EQ(animator.CurrentState(), "FadeIn");
  EXPECT_TRUE(animator.IsPlaying());
}

}  // namespace
