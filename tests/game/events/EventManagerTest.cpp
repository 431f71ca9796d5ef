/*
 * Tests the event bus through small receivers that record when they are called. The bus is static
 * state, so the fixture resets it around each test. Most tests register Probe handlers, broadcast
 * a payload and compare the log of names, so both the set of receivers and their order are
 * checked. The later tests change the set, broadcast or throw from inside a handler, and two of
 * them use a second thread to see whether the bus's lock is held or released.
 */
#include "game/events/EventManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game/events/AbyssEvents.h"
#include "game/events/AdEvents.h"
#include "game/events/AudioEvents.h"
#include "game/events/MsgEvents.h"
#include "game/events/PlayerEvents.h"
#include "game/events/ShopEvents.h"
#include "game/events/SysEvents.h"
#include "game/events/TeamEvents.h"
#include "game/events/TownEvents.h"

namespace {

using namespace std::chrono_literals;
using Log = std::vector<std::string>;

// The payloads carry no data, since the bus picks receivers by class alone. Unheard never gets a
// handler in these tests, so it stands for a class without a set.
struct Ping : EventManager::IEvent {};
struct Pong : EventManager::IEvent {};
struct Unheard : EventManager::IEvent {};

// A receiver that writes its name when called and then runs its optional action.
struct Probe {
  std::string name;
  // Must be set before the first call, as the handlers write through it unchecked; Make does so.
  Log* log = nullptr;
  std::function<void()> action;

  void OnPing(const Ping&) {
    // The name goes in before the action runs, so it stays in the log when the action throws, and
    // a nested broadcast's entries come after it.
    log->push_back(name);
    if (action) action();
  }
  void OnPingToo(const Ping&) { log->push_back(name + "2"); }
  void OnPong(const Pong&) { log->push_back(name + ":pong"); }
};

// A receiver for the thread tests, whose handlers just run a callback.
struct Hook {
  // Each must be set before its payload is broadcast, because calling an empty std::function
  // throws.
  std::function<void()> ping, pong;
  void OnPing(const Ping&) { ping(); }
  void OnPong(const Pong&) { pong(); }
};

class EventManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { EventManager::ResetForTests(); }
  // The test body's receivers are already destroyed here, so their handlers must leave the bus
  // before another test broadcasts.
  void TearDown() override { EventManager::ResetForTests(); }

  // The probe points at the fixture's log. It is registered by address, so it must stay where it
  // is while registered.
  Probe Make(std::string name) { return Probe{std::move(name), &log, nullptr}; }
  // Returns the names logged by one broadcast. When a handler throws there is no return value, but
  // the log member keeps what was written. Inside the fixture this method hides the payload class,
  // hence the ::Ping.
  Log Ping() {
    log.clear();
    EventManager::Broadcast(::Ping{});
    return log;
  }

  Log log;
};

TEST_F(EventManagerTest, HandlerIsKnownByReceiverAndOperation) {
  Probe a = Make("a"), b = Make("b");
  EXPECT_TRUE(EventManager::Register(&a, &Probe::OnPing));
  EXPECT_FALSE(EventManager::Register(&a, &Probe::OnPing));
  EXPECT_TRUE(EventManager::Register(&a, &Probe::OnPingToo));
  EXPECT_TRUE(EventManager::Register<::Ping>(&b, &Probe::OnPing));
  EXPECT_EQ(Ping(), (Log{"a", "a2", "b"}));

  // A handler made anew for the same pair removes the registered one and nothing else.
  EventManager::Unregister(&a, &Probe::OnPing);
  EXPECT_EQ(Ping(), (Log{"a2", "b"}));
  // This fills the slot a has just freed, ahead of a2, which is why the next check reads a, a2 and
  // not a2, a.
  EXPECT_TRUE(EventManager::Register(&a, &Probe::OnPing));

  // Removing what is not there changes nothing.
  EventManager::Unregister(&b, &Probe::OnPong);
  EventManager::Unregister(&b, &Probe::OnPing);
  EventManager::Unregister(&b, &Probe::OnPing);
  EXPECT_EQ(Ping(), (Log{"a", "a2"}));

  EXPECT_THROW(EventManager::Register<::Ping>(nullptr, &Probe::OnPing), std::invalid_argument);
  // A null handler gives nothing to deduce the types from, so both are spelled out. The extra
  // parentheses keep the macro from splitting at the template comma.
  EXPECT_THROW((EventManager::Register<::Ping, Probe>(&a, nullptr)), std::invalid_argument);
}

TEST_F(EventManagerTest, BroadcastReachesOnlyThePayloadsClassWithTheSameObject) {
  Probe a = Make("a");
  EventManager::Register(&a, &Probe::OnPong);
  EventManager::Broadcast(Unheard{});  // no set at all
  EXPECT_EQ(Ping(), Log{});            // set exists only for Pong
  EventManager::Broadcast(Pong{});
  EXPECT_EQ(log, Log{"a:pong"});

  struct Toast {
    // Holds the address of the payload received, so the comparison below fails if the bus hands
    // out a copy.
    const Event::Msg::Push3* seen = nullptr;
    void On(const Event::Msg::Push3& p) { seen = &p; }
  } first, second;
  EventManager::Register(&first, &Toast::On);
  EventManager::Register(&second, &Toast::On);
  const Event::Msg::Push3 toast{{}, "获取", "深渊行者", "成就"};
  EventManager::Broadcast(toast);
  EXPECT_EQ(first.seen, &toast);
  EXPECT_EQ(second.seen, &toast);

  // An emptied set stays and simply reaches nobody.
  EventManager::Unregister(&a, &Probe::OnPong);
  log.clear();
  EventManager::Broadcast(Pong{});
  EXPECT_EQ(log, Log{});
}

TEST_F(EventManagerTest, NewHandlerTakesTheLastFreedSlotAndAnEmptiedSetStartsAfresh) {
  // The vector is filled completely before anything registers, because growing it would move the
  // probes away from their registered addresses.
  std::vector<Probe> p;
  for (const char* n : {"A", "B", "C", "D", "E", "F", "X", "Y"}) p.push_back(Make(n));
  auto add = [&](int i) { EventManager::Register(&p[i], &Probe::OnPing); };
  auto remove = [&](int i) { EventManager::Unregister(&p[i], &Probe::OnPing); };

  add(0), add(1), add(2);
  EXPECT_EQ(Ping(), (Log{"A", "B", "C"}));
  // D takes A's slot, the first, and so is called before B and C.
  remove(0), add(3);
  EXPECT_EQ(Ping(), (Log{"D", "B", "C"}));
  remove(1), remove(2), add(4), add(5);  // E takes C's slot, F then B's
  EXPECT_EQ(Ping(), (Log{"D", "F", "E"}));
  // The slots are freed in the order first, second, third. Taking the last freed slot would put X
  // third and Y second, giving Y, X; the expected X, Y shows that the empty set begins again at
  // the first slot.
  remove(3), remove(5), remove(4), add(6), add(7);
  EXPECT_EQ(Ping(), (Log{"X", "Y"}));
}

// Three handlers A, B, C (and N, not registered at first); during the first dispatch one of them
// changes the set. Every handler still registered when the walk reaches it is called once.
TEST_F(EventManagerTest, ChangesDuringADispatchTakeEffectAtOnceWithoutSkipsOrRepeats) {
  struct Case {
    const char* what;
    bool freeFirstSlot;                      // A removed before the dispatch
    int actor;                               // 0..2 = A..C
    std::vector<std::pair<char, int>> ops;   // '-' unregister, '+' register; 0..3 = A, B, C, N
    Log first, second;
  };
  // In the fifth case N lands in a slot the walk has already passed, yet it is still called in the
  // same dispatch, right after B. From the second dispatch on it comes first, by slot order. Where
  // a handler is removed and added again, it must neither lose its turn nor get a second one.
  const std::vector<Case> cases = {
      {"A removes itself; B behind it is still called", false, 0, {{'-', 0}}, {"A", "B", "C"}, {"B", "C"}},
      {"A removes C before its turn", false, 0, {{'-', 2}}, {"A", "B"}, {"A", "B"}},
      {"C removes A, already called", false, 2, {{'-', 0}}, {"A", "B", "C"}, {"B", "C"}},
      {"B adds N with no freed slot", false, 1, {{'+', 3}}, {"A", "B", "C", "N"}, {"A", "B", "C", "N"}},
      {"B adds N into A's freed slot", true, 1, {{'+', 3}}, {"B", "N", "C"}, {"N", "B", "C"}},
      {"B removes and re-adds itself", false, 1, {{'-', 1}, {'+', 1}}, {"A", "B", "C"}, {"A", "B", "C"}},
      {"A removes and re-adds C", false, 0, {{'-', 2}, {'+', 2}}, {"A", "B", "C"}, {"A", "B", "C"}},
      {"C removes A, B and itself", false, 2, {{'-', 0}, {'-', 1}, {'-', 2}}, {"A", "B", "C"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one fixture, and the previous case's probes are gone by now, so their
    // handlers must go too.
    EventManager::ResetForTests();
    std::vector<Probe> p;
    for (const char* n : {"A", "B", "C", "N"}) p.push_back(Make(n));
    for (int i = 0; i < 3; ++i) EventManager::Register(&p[i], &Probe::OnPing);
    if (c.freeFirstSlot) EventManager::Unregister(&p[0], &Probe::OnPing);
    bool done = false;
    p[c.actor].action = [&] {
      // The changes run once, in the first dispatch, so the second shows the set they left behind.
      if (std::exchange(done, true)) return;
      for (auto [op, target] : c.ops) {
        if (op == '-') EventManager::Unregister(&p[target], &Probe::OnPing);
        if (op == '+') EventManager::Register(&p[target], &Probe::OnPing);
      }
    };
    EXPECT_EQ(Ping(), c.first);
    EXPECT_EQ(Ping(), c.second);
  }
}

TEST_F(EventManagerTest, HandlersMayBroadcastFromInsideADispatch) {
  Probe a = Make("A"), b = Make("B");
  EventManager::Register(&a, &Probe::OnPing);
  EventManager::Register(&b, &Probe::OnPing);
  EventManager::Register(&b, &Probe::OnPong);

  a.action = [] { EventManager::Broadcast(Pong{}); };
  // The nested dispatch runs to its end before the outer one goes on, so B hears Pong before its
  // own Ping.
  EXPECT_EQ(Ping(), (Log{"A", "B:pong", "B"}));

  int depth = 0;
  a.action = [&] {
    // The depth check stops the recursion. The outer call logs A, the inner one logs A and B, then
    // the outer one reaches B: A, A, B, B.
    if (++depth == 1) EventManager::Broadcast(::Ping{});
  };
  EXPECT_EQ(Ping(), (Log{"A", "A", "B", "B"}));
}

TEST_F(EventManagerTest, ThrowingHandlerEndsTheDispatchAndReleasesTheLock) {
  Probe a = Make("A"), b = Make("B");
  EventManager::Register(&a, &Probe::OnPing);
  EventManager::Register(&b, &Probe::OnPing);
  a.action = [] { throw std::runtime_error("boom"); };
  EXPECT_THROW(Ping(), std::runtime_error);
  EXPECT_EQ(log, Log{"A"});

  // Another thread can take the lock again (the same thread could re-enter a leaked one).
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  // The promise is shared by value, so a thread that had to be detached can still use it after the
  // test has returned.
  std::thread other([done] {
    EventManager::Broadcast(Unheard{});
    done->set_value();
  });
  // The time limit turns a lock that is still held into a failure instead of a hang.
  if (finished.wait_for(2s) == std::future_status::ready) {
    other.join();
  } else {
    // Joining would block on the held lock, and destroying a joinable thread ends the process.
    other.detach();
    FAIL() << "the bus stayed locked after a handler threw";
  }

  a.action = nullptr;
  EXPECT_EQ(Ping(), (Log{"A", "B"}));
}

TEST_F(EventManagerTest, BroadcastFromAnotherThreadWaitsForTheRunningDispatch) {
  std::mutex m;
  std::condition_variable cv;
  bool entered = false, release = false;
  Log order;
  auto note = [&](const char* what) {
    std::lock_guard g(m);
    order.push_back(what);
  };

  Hook hook;
  hook.ping = [&] {
    std::unique_lock l(m);
    // Written directly, since note would lock m a second time on this thread.
    order.push_back("dispatch start");
    entered = true;
    cv.notify_all();
    // Waiting gives up m but stays inside the handler, so the dispatch remains open while the main
    // thread goes on.
    cv.wait(l, [&] { return release; });
    order.push_back("dispatch end");
  };
  hook.pong = [&] { note("pong"); };
  EventManager::Register(&hook, &Hook::OnPing);
  EventManager::Register(&hook, &Hook::OnPong);

  std::thread sender([] { EventManager::Broadcast(::Ping{}); });
  {
    std::unique_lock l(m);
    // The second sender may start only once the first dispatch is known to be inside its handler.
    cv.wait(l, [&] { return entered; });
  }
  std::thread other([] { EventManager::Broadcast(Pong{}); });
  std::this_thread::sleep_for(20ms);  // long enough for an unguarded dispatch to slip in
  {
    std::lock_guard g(m);
    // Noted under the same lock that sets release, so it comes before "dispatch end". A pong that
    // did not wait would normally stand before it.
    order.push_back("released");
    release = true;
  }
  cv.notify_all();
  // Both threads must end before order is read without the lock and before the locals they use go
  // away.
  sender.join();
  other.join();
  EXPECT_EQ(order, (Log{"dispatch start", "released", "dispatch end", "pong"}));
}

// Every payload of the game travels on the bus.
template <class... T>
constexpr bool AllPayloads = (std::is_base_of_v<EventManager::IEvent, T> && ...);
// Checked at compile time: one listed payload that does not derive from IEvent stops the build.
static_assert(AllPayloads<Event::Ad::AdPlayEndEvent, Event::Sys::UpdateLoadingStatus, Event::Sys::AdSysError,
                          Event::Town::changeInTown, Event::Player::RefPlayerStatus, Event::Msg::Push,
                          Event::Msg::Push2, Event::Msg::Push3, Event::Msg::PushSelect, Event::Audio::changeBGM,
                          Event::Audio::clickButton, Event::Audio::settingAudio, Event::Shop::RefUI,
                          Event::Shop::Buy, Event::Shop::Sell, Event::Shop::BuyOrID, Event::Team::Give,
                          Event::Abyss::ItemGroup>);

}  // namespace
