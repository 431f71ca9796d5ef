/*
 * Checks which behaviour hooks the engine's loop calls, in what order and in which frame. Recorder
 * behaviours append their tag and the hook's name to the list a global pointer designates, and
 * most checks compare that list with the expected one. A frame runs first-frame hooks, then the
 * fixed steps that are due, then frame hooks, the interface pass and end-of-frame callbacks. The
 * later tests change the tree, between frames or from inside a hook, and check that the loop's
 * stored call list follows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"

namespace {

// Recorders write through this without a null check, so a fixture or a Journal must point it at a
// list before a hook runs.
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
  // The order is depth first: an object's components as they were added, then its children, then
  // the next sibling. Load creates them all but starts none.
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
  // Activation runs the create hook at once, outside a frame, while the first-frame hook waits for
  // the next frame. The list is not cleared here, so h.create shows again below.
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
  // 1000 ms at 240 frames a second makes 240 frames, and one second of game time holds 50 steps of
  // 0.02 s.
  EXPECT_EQ(e.GetLoop().FrameCount(), 240u);
  EXPECT_EQ(c.fixed, 50);  // 0.02 s each

  c.fixed = 0;
  // Uncapped, ten seconds would ask for 500 steps of 0.02 s. The limit of 13 allows about 0.26 s
  // of catching up in one frame.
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
  // Placed after the thrower in scene order, so its frame hook runs only if the pass survives the
  // exception.
  root.AddChild("r").AddComponent<Recorder>("r");
  e.GetScene().Load();
  e.GetLoop().RunFrames(1);
  // The log is shared by the whole process, so the sink is taken out before the checks; the test's
  // own pointer keeps its record readable.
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

// Points the recorders at its lines while it lives.
struct Journal {
  std::vector<std::string> lines;
  Journal() { journal = &lines; }
  ~Journal() { journal = nullptr; }
};

// The loop keeps the list of behaviours to call between frames; each change to the tree must
// show in the next frame exactly as if the list were taken afresh.
TEST(LoopCallList, FollowsEveryChangeToTheTreeBetweenFrames) {
  struct Setup {
    engine::Engine& e;
    engine::GameObject& a;
    engine::GameObject& b;
    engine::GameObject& hidden;  // inactive, holding "inner" with behaviour "i"
  };
  struct Case {
    const char* name;
    std::function<void(Setup&)> change;
    // What the change itself and the one frame after it record together; the list is cleared just
    // before the change.
    std::vector<std::string> next;
  };
  const std::vector<Case> cases = {
      {"deactivated", [](Setup& s) { s.a.SetActive(false); }, {"b.frame", "b.ui"}},
      {"deactivated for a frame, then activated again",
       [](Setup& s) {
         // A frame has to pass while the object is off, so that the loop works without it before
         // it returns. No second a.first is expected, because that hook already ran in the warm-up
         // frame.
         s.a.SetActive(false);
         s.e.GetLoop().RunFrame(0.01);
         journal->clear();
         s.a.SetActive(true);
       },
       {"a.frame", "b.frame", "a.ui", "b.ui"}},
      {"activated for the first time", [](Setup& s) { s.hidden.SetActive(true); },
       {"i.create", "i.first", "a.frame", "b.frame", "i.frame", "a.ui", "b.ui", "i.ui"}},
      {"moved under an inactive parent", [](Setup& s) { s.a.SetParent(s.hidden); }, {"b.frame", "b.ui"}},
      {"moved out from under an inactive parent",
       [](Setup& s) { s.hidden.Child(0)->SetParent(s.e.GetScene().Root()); },
       {"i.create", "i.first", "a.frame", "b.frame", "i.frame", "a.ui", "b.ui", "i.ui"}},
      {"moved to the end", [](Setup& s) { s.a.SetParent(s.e.GetScene().Root()); },
       {"b.frame", "a.frame", "b.ui", "a.ui"}},
      {"destroyed, and a new object made in its slot",
       [](Setup& s) {
         // The root has three children before and after, so their number alone would not reveal
         // the change. The new object goes to the end, behind b.
         engine::GameObject::Destroy(&s.a);
         s.e.GetScene().Root().AddChild("n").AddComponent<Recorder>("n");
       },
       {"n.create", "n.first", "b.frame", "n.frame", "b.ui", "n.ui"}},
      {"all children destroyed, then one made",
       [](Setup& s) {
         // Also destroys b and hidden, so the object references in Setup must not be used after
         // this.
         s.e.GetScene().Root().DestroyChildren();
         s.e.GetScene().Root().AddChild("n").AddComponent<Recorder>("n");
       },
       {"n.create", "n.first", "n.frame", "n.ui"}},
      {"a component added", [](Setup& s) { s.a.AddComponent<Recorder>("a+"); },
       {"a+.create", "a+.first", "a.frame", "a+.frame", "b.frame", "a.ui", "a+.ui", "b.ui"}},
      {"a template instantiated",
       [](Setup& s) {
         s.e.GetAssets().RegisterTemplate("T", [](engine::GameObject& parent) -> engine::GameObject& {
           auto& made = parent.AddChild("t");
           made.AddComponent<Recorder>("t");
           return made;
         });
         s.e.GetAssets().Instantiate("T", s.a);
       },
       {"t.create", "t.first", "a.frame", "t.frame", "b.frame", "a.ui", "t.ui", "b.ui"}},
      {"a behaviour added disabled, enabled a frame later",
       [](Setup& s) {
         // Adding a component does not create it at once. It is disabled before the next frame, so
         // that frame passes it over, and late.create and late.first come only after it is
         // enabled.
         auto& late = s.b.AddComponent<Recorder>("late");
         late.enabled = false;
         s.e.GetLoop().RunFrame(0.01);
         journal->clear();
         late.enabled = true;
       },
       {"late.create", "late.first", "a.frame", "b.frame", "late.frame", "a.ui", "b.ui", "late.ui"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the engine, so the engine is destroyed while the list still exists. Each
    // case gets a new engine, since the changes move and destroy its objects.
    Journal j;
    auto& lines = j.lines;
    engine::Engine e({});
    auto& root = e.GetScene().Root();
    auto& a = root.AddChild("a");
    a.AddComponent<Recorder>("a");
    auto& b = root.AddChild("b");
    b.AddComponent<Recorder>("b");
    auto& hidden = root.AddChild("hidden");
    hidden.SetActive(false);
    hidden.AddChild("inner").AddComponent<Recorder>("i");
    e.GetScene().Load();
    e.GetLoop().SetFixedStep(1.0);
    // Gets the first-frame hooks of a and b out of the way and gives the loop a call list that the
    // change then makes outdated.
    e.GetLoop().RunFrame(0.01);
    lines.clear();
    Setup s{e, a, b, hidden};
    c.change(s);
    e.GetLoop().RunFrame(0.01);
    EXPECT_EQ(lines, c.next);
  }
}

// Changes made by a hook: the pass under way and the rest of the frame keep the list they
// started with, minus what stopped being runnable; what was added runs from the next frame.
TEST(LoopCallList, ChangesMadeByAHookDuringAPass) {
  struct Hook : engine::Behaviour {
    std::function<void()> onFixed, onFrame;
    void OnFixedStep() override {
      // Emptied before the call, so the change happens once however many steps follow.
      // std::exchange returns the old function as a temporary that lives until the call is over.
      if (onFixed) std::exchange(onFixed, nullptr)();
    }
    void OnFrame(float) override {
      if (onFrame) std::exchange(onFrame, nullptr)();
    }
  };
  struct Objects {
    engine::GameObject& later;   // after the hook, behaviour "l"
    engine::GameObject& hidden;  // inactive, behaviour "h", never created
  };
  struct Case {
    const char* name;
    bool inFixedStep;
    std::function<void(Objects&)> change;
    std::vector<std::string> thisFrame, nextFrame;
  };
  // The hook stands before "later" in scene order. A change in the frame pass therefore comes
  // after l.fixed but before l.frame, and one in a fixed step comes before both. Activating the
  // hidden object records h.create on the spot, while an added component is created only when the
  // next frame starts.
  const std::vector<Case> cases = {
      {"a component added", false, [](Objects& o) { o.later.AddComponent<Recorder>("x"); },
       {"l.fixed", "l.frame", "l.ui"},
       {"x.create", "x.first", "l.fixed", "x.fixed", "l.frame", "x.frame", "l.ui", "x.ui"}},
      {"an object made in a fixed step", true, [](Objects& o) { o.later.AddChild("n").AddComponent<Recorder>("n"); },
       {"l.fixed", "l.frame", "l.ui"},
       {"n.create", "n.first", "l.fixed", "n.fixed", "l.frame", "n.frame", "l.ui", "n.ui"}},
      {"an inactive object activated", false, [](Objects& o) { o.hidden.SetActive(true); },
       {"l.fixed", "h.create", "l.frame", "l.ui"},
       {"h.first", "l.fixed", "h.fixed", "l.frame", "h.frame", "l.ui", "h.ui"}},
      {"a later object deactivated", false, [](Objects& o) { o.later.SetActive(false); }, {"l.fixed"}, {}},
      {"a later object moved under an inactive one", false, [](Objects& o) { o.later.SetParent(o.hidden); },
       {"l.fixed"}, {}},
      {"a later object destroyed in a fixed step", true, [](Objects& o) { engine::GameObject::Destroy(&o.later); },
       {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal j;
    auto& lines = j.lines;
    engine::Engine e({});
    auto& root = e.GetScene().Root();
    auto& hook = root.AddChild("hook").AddComponent<Hook>();
    auto& later = root.AddChild("later");
    later.AddComponent<Recorder>("l");
    auto& hidden = root.AddChild("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>("h");
    e.GetScene().Load();
    // The default step is 0.02 s. Game time stands at 0.001 s after this frame, then at 0.021 s
    // and 0.041 s, so each checked frame holds exactly one fixed step, clear of rounding.
    e.GetLoop().RunFrame(0.001);  // created and started; no fixed step yet
    Objects o{later, hidden};
    (c.inFixedStep ? hook.onFixed : hook.onFrame) = [&o, &c] { c.change(o); };
    lines.clear();
    e.GetLoop().RunFrame(0.02);
    EXPECT_EQ(lines, c.thisFrame);
    lines.clear();
    e.GetLoop().RunFrame(0.02);
    EXPECT_EQ(lines, c.nextFrame);
  }
}

TEST(LoopCallList, AnObjectMovedToAnotherSceneRunsInThatScenesLoopOnly) {
  Journal j;
  auto& lines = j.lines;
  engine::Engine e({});
  engine::Scene other;
  engine::Loop otherLoop(other);
  auto& moved = e.GetScene().Root().AddChild("moved");
  moved.AddComponent<Recorder>("m");
  e.GetScene().Load();
  other.Load();
  // Both loops run once first, so the other loop has already gone over its empty scene when the
  // object arrives.
  for (engine::Loop* loop : {&e.GetLoop(), &otherLoop}) {
    loop->SetFixedStep(1.0);
    loop->RunFrame(0.01);
  }
  lines.clear();
  moved.SetParent(other.Root());
  e.GetLoop().RunFrame(0.01);
  EXPECT_TRUE(lines.empty());
  otherLoop.RunFrame(0.01);
  // The object was created and started in its first scene, and the move does not make either hook
  // run again.
  EXPECT_EQ(lines, (std::vector<std::string>{"m.frame", "m.ui"}));
}

}  // namespace
