/*
 * Checks that work posted through the static MainThread::Post waits until a loop runs a frame,
 * then runs in posting order ahead of that frame's hooks. Each test builds its own engines, posts
 * from the test thread or from spawned threads, and steps the loop by hand with RunFrame, so the
 * test decides when posted work can run. Results land in locals captured by reference, which is
 * why the frame runs before those locals go out of scope.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MainThread.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"

namespace {

using engine::MainThread;

struct FrameMark : engine::Behaviour {
  std::vector<std::string>* lines = nullptr;
  void OnFrame(float) override { lines->push_back("frame hook"); }
};

TEST(MainThreadTest, WorkFromOtherThreadsRunsAtTheStartOfTheNextFrameOnTheMainThreadInOrder) {
  engine::Engine e{{}};
  std::vector<std::string> lines;
  e.GetScene().Root().AddChild("mark").AddComponent<FrameMark>().lines = &lines;
  // Whatever this first frame records is thrown away, so the lists compared below hold only later
  // frames.
  e.GetLoop().RunFrame(0.01);
  lines.clear();
  for (int i = 0; i < 3; ++i) {
    std::thread t([&, i] {
      MainThread::Post([&, i] { lines.push_back("work " + std::to_string(i) + (e.GetApp().OnMainThread() ? " main" : " other")); });
    });
    // Joining before the next thread starts fixes the posting order, so the lines can be compared
    // exactly.
    t.join();
  }
  EXPECT_TRUE(lines.empty()) << "posted work ran before the next frame";
  // Work that posts more hands that to the frame after.
  MainThread::Post([&] { MainThread::Post([&] { lines.push_back("posted by work"); }); });
  e.GetLoop().RunFrame(0.01);
  EXPECT_EQ(lines, (std::vector<std::string>{"work 0 main", "work 1 main", "work 2 main", "frame hook"}));
  lines.clear();
  e.GetLoop().RunFrame(0.01);
  EXPECT_EQ(lines, (std::vector<std::string>{"posted by work", "frame hook"}));
  EXPECT_EQ(e.GetLoop().GetMainThread().PendingCount(), 0u);
}

TEST(MainThreadTest, ManyThreadsPostingAtOnceLoseNothingAndAFailingPieceStopsNoOther) {
  engine::Engine e{{}};
  auto sink = std::make_shared<engine::CaptureSink>();
  engine::Log::AddSink(sink);
  std::atomic<int> ran{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 200; ++i) MainThread::Post([&] { ++ran; });
    });
  // The other threads may still be posting, so the throwing piece can land anywhere among the 1600
  // others.
  MainThread::Post([] { throw std::runtime_error("posted work failed"); });
  for (auto& t : threads) t.join();
  e.GetLoop().RunFrame(0.01);
  engine::Log::RemoveSink(sink);
  EXPECT_EQ(ran.load(), 8 * 200);
  EXPECT_TRUE(sink->Contains(engine::LogType::Exception, "posted work failed"));
}

TEST(MainThreadTest, PostsReachTheNewestLoopAndNeedOne) {
  EXPECT_THROW(MainThread::Post([] {}), std::logic_error);
  engine::Engine outer{{}};
  int inOuter = 0, inInner = 0;
  {
    engine::Engine inner{{}};
    MainThread::Post([&] { ++inInner; });
    outer.GetLoop().RunFrame(0.01);
    inner.GetLoop().RunFrame(0.01);
  }
  // The inner engine is gone by now, so the post has to reach the outer loop again.
  MainThread::Post([&] { ++inOuter; });
  outer.GetLoop().RunFrame(0.01);
  EXPECT_EQ(inInner, 1);
  EXPECT_EQ(inOuter, 1);
}

}  // namespace
