#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace {

std::vector<std::string> seen;

// Asks for its own object's end in its frame hook, then goes on using the object.
struct SelfEnding : engine::Behaviour {
  void OnFrame(float) override {
    Owner().DestroyAtEndOfFrame();
    Owner().DestroyAtEndOfFrame();  // asked twice: destroyed once
    seen.push_back("ended " + Owner().Name());
  }
};
// Runs after it in scene order and looks for it.
struct Looker : engine::Behaviour {
  void OnFrame(float) override { seen.push_back(Owner().GetScene()->Find("Doomed") ? "there" : "gone"); }
};

TEST(DestroyAtEndOfFrame, TheObjectLastsUntilTheFrameIsOver) {
  seen.clear();
  engine::Engine e({});
  auto& doomed = e.GetScene().Root().AddChild("Doomed");
  doomed.AddComponent<SelfEnding>();
  doomed.AddChild("Child");
  e.GetScene().Root().AddChild("Looker").AddComponent<Looker>();
  e.GetScene().Load();
  e.GetLoop().RunFrames(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"ended Doomed", "there", "gone"}));
  EXPECT_EQ(e.GetScene().Find("Doomed/Child"), nullptr);
}

TEST(DestroyAtEndOfFrame, NeedsARunningLoop) {
  engine::GameObject loose("Loose");
  EXPECT_THROW(loose.DestroyAtEndOfFrame(), std::logic_error);
}

}  // namespace
