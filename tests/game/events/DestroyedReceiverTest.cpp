#include <gtest/gtest.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "game/events/EventManager.h"

namespace {

struct Ping : EventManager::IEvent {};

struct Listener : engine::Behaviour {
  int* calls = nullptr;
  void OnPing(const Ping&) { ++*calls; }
};

TEST(DestroyedReceiver, AHandlerWhoseObjectWasDestroyedIsDroppedNotCalled) {
  EventManager::ResetForTests();
  auto sink = std::make_shared<engine::CaptureSink>();
  engine::Log::AddSink(sink);
  engine::Engine e({});
  int gone = 0, kept = 0;
  auto& a = e.GetScene().Root().AddChild("a");
  auto& dead = a.AddComponent<Listener>();
  dead.calls = &gone;
  auto& alive = e.GetScene().Root().AddChild("b").AddComponent<Listener>();
  alive.calls = &kept;
  EventManager::Register(&dead, &Listener::OnPing);
  EventManager::Register(&alive, &Listener::OnPing);

  engine::GameObject::Destroy(&a);
  EventManager::Broadcast(Ping{});  // under the sanitizers a call into the freed listener fails here
  EventManager::Broadcast(Ping{});
  engine::Log::RemoveSink(sink);

  EXPECT_EQ(kept, 2);
  EXPECT_EQ(gone, 0);
  EXPECT_EQ(sink->Take().size(), 1u);  // dropped once, then gone from the set
  EventManager::ResetForTests();
}

}  // namespace

namespace {

// A new receiver at a destroyed one's address is another receiver: it registers and is called.
TEST(DestroyedReceiver, ANewReceiverAtAFreedAddressIsRegisteredAfresh) {
  EventManager::ResetForTests();
  auto sink = std::make_shared<engine::CaptureSink>();
  engine::Log::AddSink(sink);
  int first = 0, second = 0;
  std::optional<Listener> slot;  // the same storage for both, as an allocator often gives
  slot.emplace();
  slot->calls = &first;
  EXPECT_TRUE(EventManager::Register(&*slot, &Listener::OnPing));
  slot.reset();
  slot.emplace();
  slot->calls = &second;
  EXPECT_TRUE(EventManager::Register(&*slot, &Listener::OnPing));
  EventManager::Broadcast(Ping{});
  EventManager::Broadcast(Ping{});
  engine::Log::RemoveSink(sink);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 2);
  slot.reset();
  EventManager::ResetForTests();
}

}  // namespace
