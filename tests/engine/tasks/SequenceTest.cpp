/*
 * These tests run coroutine sequences on an engine whose clock moves only when a test asks the
 * loop for frames or milliseconds. The sequences append words or tags to a vector as they go, and
 * comparing it with the expected list checks both what ran and in which order. Worker supplies
 * most of the sequences: one that awaits another for a value, and some that fail with or without
 * an awaiter. Further tests destroy the owning object, or the whole engine, while a sequence still
 * waits.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/SequenceCancelled.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Wait.h"

namespace {

using engine::Delay;
using engine::EndOfFrame;
using engine::NextFrame;
using engine::Routine;
using engine::Task;

class SequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::AddSink(sink);
    // At 240 frames a second a frame lasts 1000 / 240 = 4.17 ms, so 24 frames make 100 ms and 36
    // make 150 ms. The frame counts in the tests rest on this rate.
    e.GetLoop().SetTargetFrameRate(240);
    e.GetScene().Load();
  }
  void TearDown() override { engine::Log::RemoveSink(sink); }
  std::shared_ptr<engine::CaptureSink> sink = std::make_shared<engine::CaptureSink>();
  engine::Engine e{{}};
};

struct Worker : engine::Behaviour {
  // Not owned. It must be set before a sequence is started, because Run writes to it at once, and
  // the vector must outlive the last resumption.
  std::vector<std::string>* out = nullptr;
  Task<int> Compute(int ms, int value) {
    co_await Delay(ms);
    out->push_back("computed");
    co_return value * 2;
  }
  // Runs up to its first wait inside the call itself, so "start" is there before any frame has
  // run.
  Routine Run() {
    out->push_back("start");
    int v = co_await Compute(100, 21);
    out->push_back("got " + std::to_string(v));
    co_await Delay(50);
    out->push_back("end");
  }
  Task<> Fail(int ms) {
    co_await Delay(ms);
    throw std::runtime_error("the table is broken");
  }
  Routine CatchFailure() {
    try {
      co_await Fail(10);
    } catch (const std::runtime_error& err) {
      out->push_back(std::string("caught ") + err.what());
    }
  }
  // The caller gets no task to await, so the exception can only end in the log.
  Routine FailUnawaited() {
    co_await Delay(10);
    throw std::runtime_error("nobody waits for me");
  }
};

TEST_F(SequenceTest, DelaysResumeOnTheVirtualClockAndResultsFlowThroughAwait) {
  std::vector<std::string> out;
  auto& w = e.GetScene().Root().AddChild("w").AddComponent<Worker>();
  w.out = &out;
  w.Run();
  EXPECT_EQ(out, (std::vector<std::string>{"start"}));
  e.GetLoop().RunFrames(23);  // 95.8 ms
  EXPECT_EQ(out.size(), 1u);
  e.GetLoop().RunFrames(1);  // 100 ms
  // Both words arrive in the same frame: when Compute ends, Run goes on without waiting for
  // another one.
  EXPECT_EQ(out, (std::vector<std::string>{"start", "computed", "got 42"}));
  // Now 35 frames, or 145.8 ms. The 50 ms wait began at 100 ms, so it is due only with the 36th
  // frame.
  e.GetLoop().RunFrames(11);
  EXPECT_EQ(out.back(), "got 42");
  e.GetLoop().RunFrames(1);  // 150 ms
  EXPECT_EQ(out.back(), "end");
}

TEST_F(SequenceTest, ErrorsTravelToTheAwaiterOrToTheErrorLog) {
  std::vector<std::string> out;
  auto& w = e.GetScene().Root().AddChild("w").AddComponent<Worker>();
  w.out = &out;
  w.CatchFailure();
  w.FailUnawaited();
  {
    // The task object dies at the brace while its sequence still has 5 ms to wait. The sequence
    // runs on regardless and its error is logged.
    Task<> dropped = w.Fail(5);  // a task nobody awaits: its error must not vanish
  }
  e.GetLoop().RunFor(20);
  EXPECT_EQ(out, (std::vector<std::string>{"caught the table is broken"}));
  EXPECT_TRUE(sink->Contains(engine::LogType::Exception, "nobody waits for me"));
  // This entry comes from the dropped task, as CatchFailure caught the same text from its own
  // call.
  EXPECT_TRUE(sink->Contains(engine::LogType::Exception, "the table is broken"));
  EXPECT_FALSE(sink->Contains(engine::LogType::Exception, "caught"));
}

TEST_F(SequenceTest, ASequenceWhoseObjectIsDestroyedIsNeverResumed) {
  std::vector<std::string> out;
  auto& obj = e.GetScene().Root().AddChild("w");
  auto& w = obj.AddComponent<Worker>();
  w.out = &out;
  w.Run();
  // Run is now suspended on Compute, whose 100 ms timer is still pending, so destroying the object
  // has to end both.
  e.GetLoop().RunFor(10);
  engine::GameObject::Destroy(&obj);
  e.GetLoop().RunFor(500);  // under the sanitizers a resumption into freed memory fails here
  EXPECT_EQ(out, (std::vector<std::string>{"start"}));
  EXPECT_FALSE(sink->Contains(engine::LogType::Exception, ""));
  EXPECT_EQ(e.GetLoop().GetScheduler().PendingCount(), 0u);
}

TEST_F(SequenceTest, AwaitingATaskOfADestroyedObjectRaisesCancellation) {
  auto& obj = e.GetScene().Root().AddChild("w");
  auto& w = obj.AddComponent<Worker>();
  std::vector<std::string> out;
  w.out = &out;
  std::string seen;
  // Its first parameter is not an object, so this sequence belongs to nobody and sees the end.
  auto awaitOther = [](std::string& result, Worker& worker) -> Routine {
    try {
      co_await worker.Compute(100, 1);
      result = "finished";
    } catch (const engine::SequenceCancelled&) {
      result = "cancelled";
    }
  };
  // Both arguments are references. After the cancellation only the string is touched, since the
  // worker may be gone by then.
  awaitOther(seen, w);
  e.GetLoop().RunFor(10);
  engine::GameObject::Destroy(&obj);
  e.GetLoop().RunFor(200);
  EXPECT_EQ(seen, "cancelled");
  EXPECT_TRUE(out.empty());
}

TEST_F(SequenceTest, NextFrameAndEndOfFrameResumeAtTheirMoments) {
  struct Probe : engine::Behaviour {
    std::vector<std::string>* out = nullptr;
    void OnFrame(float) override { out->push_back("frame"); }
    void OnInterfacePass() override { out->push_back("ui"); }
    Routine Walk() {
      out->push_back("begin");
      co_await EndOfFrame();
      out->push_back("end-of-frame");
      co_await NextFrame();
      out->push_back("next-frame");
    }
  };
  std::vector<std::string> out;
  auto& p = e.GetScene().Root().AddChild("p").AddComponent<Probe>();
  p.out = &out;
  e.GetLoop().SetFixedStep(1.0);
  // This frame gets whatever happens only once out of the way, and the clear below drops what it
  // recorded.
  e.GetLoop().RunFrame(0.01);
  out.clear();
  // Started from outside a frame: the end of the next frame, then the frame after.
  p.Walk();
  e.GetLoop().RunFrame(0.01);
  e.GetLoop().RunFrame(0.01);
  // NextFrame resumes ahead of that frame's OnFrame, so "next-frame" stands before the second
  // "frame".
  EXPECT_EQ(out, (std::vector<std::string>{"begin", "frame", "ui", "end-of-frame", "next-frame", "frame", "ui"}));
}

TEST_F(SequenceTest, TimersDueInTheSameFrameResumeInTheOrderTheyWereDue) {
  std::vector<int> order;
  auto wait = [](int ms, int tag, std::vector<int>& o) -> Routine {
    co_await Delay(ms);
    o.push_back(tag);
  };
  wait(3, 3, order);
  wait(1, 1, order);
  wait(3, 4, order);
  wait(2, 2, order);
  // All four waits end within this frame. They resume by due time, and the two of 3 ms, tags 3 and
  // 4, in the order they were started.
  e.GetLoop().RunFrames(1);  // one frame is 4.17 ms long
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace

namespace {

// Sequences still waiting when the engine goes away are freed with it (the leak checker of the
// sanitizer build fails this test otherwise).
TEST(SequenceShutdown, WaitingSequencesAreFreedWithTheLoop) {
  std::vector<std::string> out;
  {
    engine::Engine e({});
    e.GetScene().Load();
    auto& w = e.GetScene().Root().AddChild("w").AddComponent<Worker>();
    w.out = &out;
    w.Run();                         // awaits a task that waits on a timer
    // Declared after the engine, so it is destroyed first, while its sequence still waits on a
    // timer that never comes due here.
    auto pending = w.Compute(10000, 1);  // held by a task object that outlives nothing
    e.GetLoop().RunFor(10);
  }
  EXPECT_EQ(out, (std::vector<std::string>{"start"}));
}

}  // namespace
