/*
 * Checks the application services with the outside world replaced: the address opener and the
 * clock are functions passed in through the options, so no browser starts and the time is fixed.
 * Thread numbers are checked with real threads.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/App.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"

namespace {

TEST(App, OpensOnlyTheConfiguredAddressAndTellsTheTime) {
  std::vector<std::string> opened;
  engine::App::Options options;
  options.version = "1.0.7";
  options.webAddress = "https://game.example/notice";
  options.opener = [&](const std::string& address) { opened.push_back(address); };
  // 365 days after the epoch is midnight on 1 January 1971 in UTC.
  options.now = [] { return std::chrono::system_clock::from_time_t(0) + std::chrono::hours(24 * 365); };
  engine::App app(options);
  app.OpenWebAddress();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://game.example/notice"}));
  EXPECT_EQ(app.Version(), "1.0.7");
  // The text is in local time, so its digits depend on the machine's time zone; only the length is
  // the same everywhere.
  EXPECT_EQ(app.LocalDateTimeText().size(), std::string("1971/01/01 00:00:00").size());
  EXPECT_TRUE(app.OnMainThread());
  EXPECT_FALSE(app.QuitRequested());
  app.Quit();
  EXPECT_TRUE(app.QuitRequested());
}

TEST(App, WithNoAddressConfiguredNothingOpens) {
  auto sink = std::make_shared<engine::CaptureSink>();
  engine::Log::AddSink(sink);
  bool opened = false;
  engine::App::Options options;
  options.opener = [&](const std::string&) { opened = true; };
  engine::App app(options);
  app.OpenWebAddress();
  engine::Log::RemoveSink(sink);
  EXPECT_FALSE(opened);
  EXPECT_TRUE(sink->Contains(engine::LogType::Warning, "no web address is configured"));
}

TEST(App, TheMainThreadIsNumberOneAndEveryOtherThreadKeepsANumberOfItsOwn) {
  engine::App app;
  EXPECT_EQ(app.ManagedThreadId(), 1);
  std::set<int> numbers;
  for (int i = 0; i < 3; ++i) {
    // Each thread is joined before the next starts, so the set needs no lock. Three different
    // numbers then show that a finished thread's number is not handed out again.
    std::thread t([&] {
      int first = app.ManagedThreadId();
      EXPECT_EQ(app.ManagedThreadId(), first);
      EXPECT_FALSE(app.OnMainThread());
      numbers.insert(first);
    });
    t.join();
  }
  EXPECT_EQ(numbers.size(), 3u);
  // The set is sorted, so checking its smallest number covers them all.
  EXPECT_GE(*numbers.begin(), 2);
  EXPECT_EQ(app.ManagedThreadId(), 1);
}

}  // namespace
