#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"

namespace {

std::vector<std::string>* journal = nullptr;

struct Recorder : engine::Behaviour {
  std::string tag;
  explicit Recorder(std::string t) : tag(std::move(t)) {}
  void OnCreate() override { journal->push_back(tag + ".create"); }
  void OnFirstFrame() override { journal->push_back(tag + ".first"); }
  void OnFrame(float) override { journal->push_back(tag + ".frame"); }
  void OnFixedStep() override { journal->push_back(tag + ".fixed"); }
  void OnInterfacePass() override { journal->push_back(tag + ".ui"); }
};

class LoopTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &lines; }
  void TearDown() override { journal = nullptr; }
  std::vector<std::string> lines;
  engine::Engine e{{}};
};

TEST_F(LoopTest, HooksRunInSceneOrderOnlyOnActiveEnabledBehaviours) {
  auto& root = e.GetScene().Root();
  auto& a = root.AddChild("a");
  a.AddComponent<Recorder>("a1");
  auto& a2 = a.AddComponent<Recorder>("a2");
  auto& child = a.AddChild("child");
  child.AddComponent<Recorder>("c");
  auto& b = root.AddChild("b");
  b.AddComponent<Recorder>("b");
  e.GetScene().Load();
  EXPECT_EQ(lines, (std::vector<std::string>{"a1.create", "a2.create", "c.create", "b.create"}));

  lines.clear();
  e.GetLoop().SetFixedStep(1.0);  // no fixed step in a short frame
  e.GetLoop().RunFrame(0.01);
  EXPECT_EQ(lines, (std::vector<std::string>{"a1.first", "a2.first", "c.first", "b.first", "a1.frame", "a2.frame",
                                             "c.frame", "b.frame", "a1.ui", "a2.ui", "c.ui", "b.ui"}));

  lines.clear();
  a2.enabled = false;
  child.SetActive(false);
  e.GetLoop().RunFrame(0.01);
  EXPECT_EQ(lines, (std::vector<std::string>{"a1.frame", "b.frame", "a1.ui", "b.ui"}));
}

TEST_F(LoopTest, ObjectsActivatedLaterAreCreatedThenStarted) {
  auto& root = e.GetScene().Root();
  auto& hidden = root.AddChild("hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Recorder>("h");
  e.GetScene().Load();
  e.GetLoop().RunFrames(2);
  EXPECT_TRUE(lines.empty());
  hidden.SetActive(true);
  EXPECT_EQ(lines, (std::vector<std::string>{"h.create"}));
  e.GetLoop().SetFixedStep(1.0);
  e.GetLoop().RunFrame(0.01);
  EXPECT_EQ(lines, (std::vector<std::string>{"h.create", "h.first", "h.frame", "h.ui"}));
}

TEST_F(LoopTest, FixedStepsFollowGameTimeAndDoNotSpiral) {
  struct Counter : engine::Behaviour {
    int fixed = 0;
    void OnFixedStep() override { ++fixed; }
  };
  auto& c = e.GetScene().Root().AddChild("c").AddComponent<Counter>();
  e.GetScene().Load();
  e.GetLoop().SetTargetFrameRate(240);
  e.GetLoop().RunFor(1000);
  EXPECT_EQ(e.GetLoop().FrameCount(), 240u);
  EXPECT_EQ(c.fixed, 50);  // 0.02 s each

  c.fixed = 0;
  e.GetLoop().RunFrame(10.0);  // a frame that took ten seconds
  EXPECT_LE(c.fixed, 13);
}

TEST_F(LoopTest, DestroyingDuringAPassSkipsTheDestroyedAndKeepsTheRest) {
  struct Killer : engine::Behaviour {
    engine::GameObject* victim = nullptr;
    void OnFrame(float) override {
      engine::GameObject::Destroy(victim);
      victim = nullptr;
    }
  };
  auto& root = e.GetScene().Root();
  auto& k = root.AddChild("killer").AddComponent<Killer>();
  auto& v = root.AddChild("victim");
  v.AddComponent<Recorder>("v");
  root.AddChild("after").AddComponent<Recorder>("after");
  k.victim = &v;
  e.GetScene().Load();
  lines.clear();
  e.GetLoop().SetFixedStep(1.0);
  e.GetLoop().RunFrame(0.01);
  // "v" started at the frame's start; once destroyed it runs no hook.
  EXPECT_EQ(lines, (std::vector<std::string>{"v.first", "after.first", "after.frame", "after.ui"}));
}

TEST_F(LoopTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
  struct Thrower : engine::Behaviour {
    void OnFrame(float) override { throw std::runtime_error("boom in a hook"); }
  };
  auto sink = std::make_shared<engine::CaptureSink>();
  engine::Log::AddSink(sink);
  auto& root = e.GetScene().Root();
  root.AddChild("t").AddComponent<Thrower>();
  root.AddChild("r").AddComponent<Recorder>("r");
  e.GetScene().Load();
  e.GetLoop().RunFrames(1);
  engine::Log::RemoveSink(sink);
  EXPECT_TRUE(sink->Contains(engine::LogType::Exception, "boom in a hook"));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "r.frame"), lines.end());
}

TEST_F(LoopTest, EndOfFrameCallbacksRunAfterTheInterfacePassOnce) {
  e.GetScene().Root().AddChild("r").AddComponent<Recorder>("r");
  e.GetScene().Load();
  e.GetLoop().SetFixedStep(1.0);
  e.GetLoop().AtEndOfFrame([&] { lines.push_back("end"); });
  e.GetLoop().RunFrame(0.01);
  e.GetLoop().RunFrame(0.01);
  EXPECT_EQ(lines, (std::vector<std::string>{"r.create", "r.first", "r.frame", "r.ui", "end", "r.frame", "r.ui"}));
}

}  // namespace
