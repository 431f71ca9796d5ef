#pragma once
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "game/events/Handler.h"

// The game's one process-wide publish/subscribe bus. A sender broadcasts a payload object and every
// handler registered for the payload's class is called at once, on the sender's thread, with that
// same object, before the broadcast returns. There is no queue: a payload nobody listens to is
// dropped. One re-entrant lock is held through a whole dispatch, so handlers may register,
// unregister and broadcast from inside it, while other threads wait for the dispatch to end.
//
// Within one dispatch every handler that is registered when the walk reaches it is called once,
// including handlers added by an earlier handler of the same dispatch; a handler removed before its
// turn is not called. A handler that throws ends the dispatch and the exception reaches the sender.
//
//   EventManager::Register(this, &AudioManager::ChangeBGM);     // void ChangeBGM(const changeBGM&)
//   EventManager::Broadcast(Event::Audio::changeBGM{{}, 1});
//   EventManager::Unregister(this, &AudioManager::ChangeBGM);
class EventManager {
 public:
  // Every payload class derives from this.
  struct IEvent {};

  EventManager() = delete;

  // Adds the handler to T's set; false, and nothing changes, when it is already there.
  template <class T, class C>
  static bool Register(std::type_identity_t<C>* receiver, void (C::*op)(const T&)) {
    static_assert(std::is_base_of_v<IEvent, T>, "payloads derive from EventManager::IEvent");
    return Add(typeid(T), Event::Handler::Of<T, C>(receiver, op));
  }

  // Removes the equal handler from T's set, if it is there.
  template <class T, class C>
  static void Unregister(std::type_identity_t<C>* receiver, void (C::*op)(const T&)) {
    Remove(typeid(T), Event::Handler::Of<T, C>(receiver, op));
  }

  template <class T>
  static void Broadcast(const T& payload) {
    static_assert(std::is_base_of_v<IEvent, T>, "payloads derive from EventManager::IEvent");
    Dispatch(typeid(T), &payload);
  }

  // Test support only: empties every handler set (the sets themselves stay).
  static void ResetForTests();

 private:
  static bool Add(std::type_index type, const Event::Handler& handler);
  static void Remove(std::type_index type, const Event::Handler& handler);
  static void Dispatch(std::type_index type, const void* payload);
};
