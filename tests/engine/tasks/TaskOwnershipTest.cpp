// Who owns a sequence while it is awaited, and what misuse of a task does.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/SequenceCancelled.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Wait.h"

namespace {

using engine::Routine;
using engine::Task;

// Runs to the delay when called; the 7 exists only once the loop has moved on by `ms`.
Task<int> Slow(int ms) {
  co_await engine::Delay(ms);
  co_return 7;
}

// The task is a member, so destroying the object destroys the task object as well.
struct Holder : engine::Behaviour {
  Task<int> pending;
};

// Takes a pointer so that the caller's own task is awaited and the caller can look at it
// afterwards. The outcome, a value, a cancellation or misuse, becomes one line in `out`, which
// must outlive the wait.
Routine AwaitInto(Task<int>* task, std::vector<std::string>* out) {
  try {
    int v = co_await *task;
    out->push_back("got " + std::to_string(v));
  } catch (const engine::SequenceCancelled&) {
    out->push_back("cancelled");
  } catch (const std::logic_error& e) {
    out->push_back(std::string("misuse: ") + e.what());
  }
}

TEST(TaskOwnership, AnAwaitedSequenceLivesWithItsAwaiterNotWithTheTaskObject) {
  std::vector<std::string> out;
  engine::Engine e({});
  e.GetScene().Load();
  auto& go = e.GetScene().Root().AddChild("h");
  auto& h = go.AddComponent<Holder>();
  h.pending = Slow(10);  // a free function's sequence: it belongs to no object
  AwaitInto(&h.pending, &out);
  // Slow still has 10 ms to go: Done is true here because the task object has given its sequence
  // away.
  EXPECT_TRUE(h.pending.Done());  // handed over
  engine::GameObject::Destroy(&go);
  e.GetLoop().RunFor(100);
  EXPECT_EQ(out, (std::vector<std::string>{"got 7"}));
}

TEST(TaskOwnership, ATaskIsAwaitedOnceAndAnEmptyOneNotAtAll) {
  std::vector<std::string> out;
  engine::Engine e({});
  Task<int> t = Slow(10);
  AwaitInto(&t, &out);
  AwaitInto(&t, &out);
  Task<int> empty;
  AwaitInto(&empty, &out);
  e.GetLoop().RunFor(100);
  const std::string misuse = "misuse: a task with no sequence was awaited (awaited already, or moved from)";
  // The second and third calls fail at once, before any frame, so both misuse lines precede the
  // result of the first.
  EXPECT_EQ(out, (std::vector<std::string>{misuse, misuse, "got 7"}));
}

TEST(TaskOwnership, ATaskThatOutlivesItsLoopEndsCancelled) {
  // Declared outside the engine's scope, so it is still there when the loop and its timers are
  // gone.
  Task<int> t;
  {
    engine::Engine e({});
    t = Slow(10);
  }
  EXPECT_TRUE(t.Done());
  std::vector<std::string> out;
  AwaitInto(&t, &out);  // done already: no wait, so no loop needed
  EXPECT_EQ(out, (std::vector<std::string>{"cancelled"}));
}

TEST(TaskOwnership, AFixedStepMustBeAPositiveTime) {
  engine::Engine e({});
  // Zero is refused as well as negative values.
  EXPECT_THROW(e.GetLoop().SetFixedStep(0), std::invalid_argument);
  EXPECT_THROW(e.GetLoop().SetFixedStep(-0.02), std::invalid_argument);
  e.GetLoop().RunFrame(0.01);  // the step it had still holds
}

}  // namespace
