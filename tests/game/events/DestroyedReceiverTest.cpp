#include <gtest/gtest.h>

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
