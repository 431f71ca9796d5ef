#include "game/events/EventManager.h"

#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/log/Log.h"
#include "game/events/HandlerSet.h"

namespace {

std::recursive_mutex& BusLock() {
  static std::recursive_mutex lock;
  return lock;
}

// Payload class -> its handlers. Sets are made on first registration and never removed, so a
// reference to one stays valid while handlers change the map during a dispatch.
std::unordered_map<std::type_index, Event::HandlerSet>& EventDic() {
  static std::unordered_map<std::type_index, Event::HandlerSet> sets;
  return sets;
}

}  // namespace

bool EventManager::Add(std::type_index type, const Event::Handler& handler) {
  std::lock_guard guard(BusLock());
  return EventDic()[type].Add(handler);
}

void EventManager::Remove(std::type_index type, const Event::Handler& handler) {
  std::lock_guard guard(BusLock());
  auto found = EventDic().find(type);
  if (found != EventDic().end()) found->second.Remove(handler);
}

void EventManager::Dispatch(std::type_index type, const void* payload) {
  std::lock_guard guard(BusLock());
  auto found = EventDic().find(type);
  if (found == EventDic().end()) return;
  Event::HandlerSet& set = found->second;
  // The set is read afresh before every call, so handlers see each other's changes at once; the
  // handlers already called are remembered so that none is called twice, even one that removes
  // and re-adds itself.
  std::vector<Event::Handler> called;
  while (std::optional<Event::Handler> next = set.FirstExcept(called)) {
    called.push_back(*next);
    if (!next->Alive()) {
      // Its object was destroyed without unregistering: calling it would reach freed memory.
      set.Remove(*next);
      engine::Log::Warning("a handler of a destroyed object was still registered; it has been removed");
      continue;
    }
    next->Call(payload);
  }
}

void EventManager::ResetForTests() {
  std::lock_guard guard(BusLock());
  for (auto& entry : EventDic()) entry.second.Clear();
}
