/*
 * Finds the object that handles a point and calls the pointer hooks on its behaviours. Down
 * remembers that object as pressed and hovered, Move compares against the hovered one, and Up uses
 * the pressed one to decide on a click.
 */
#include "engine/input/PointerInput.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/input/Raycaster.h"
#include "engine/log/Log.h"

namespace engine {

GameObject* PointerInput::HandlerAt(Vec2 point) const { return Raycaster::HandlerFor(Raycaster::Hit(scene_, point)); }

void PointerInput::Send(GameObject* target, Hook hook) {
  if (!target) return;
  // Collected before any call, since a hook may change the object's components; each Ref is tested
  // again before its turn.
  std::vector<Ref<Behaviour>> handlers;
  for (const auto& c : target->Components())
    if (c->IsBehaviour() && c->enabled && c->HandlesPointer()) handlers.emplace_back(static_cast<Behaviour*>(c.get()));
  for (auto& h : handlers) {
    Behaviour* b = h.Get();
    if (!b || !b->enabled) continue;
    try {
      switch (hook) {
        case Hook::Down: b->OnPointerDown(); break;
        case Hook::Up: b->OnPointerUp(); break;
        case Hook::Exit: b->OnPointerExit(); break;
        case Hook::Click: b->OnPointerClick(); break;
      }
    } catch (...) {
      Log::Exception(std::current_exception());
    }
  }
}

void PointerInput::Down(Vec2 point) {
  GameObject* target = HandlerAt(point);
  pressed_.Reset(target);
  hovered_.Reset(target);
  Send(target, Hook::Down);
}

void PointerInput::Move(Vec2 point) {
  GameObject* now = HandlerAt(point);
  GameObject* before = hovered_.Get();
  if (now != before) {
    Send(before, Hook::Exit);
    hovered_.Reset(now);
  }
}

void PointerInput::Up(Vec2 point) {
  GameObject* pressed = pressed_.Get();
  // Cleared before the hooks run, so Pressed() is already null inside them.
  pressed_.Reset();
  if (!pressed) return;
  // The up hook may destroy the object, so it is tested again before the click.
  Ref<GameObject> keep(pressed);
  Send(pressed, Hook::Up);
  if (keep && HandlerAt(point) == keep.Get()) Send(keep.Get(), Hook::Click);
}

void PointerInput::Tap(Vec2 point) {
  Down(point);
  Up(point);
}

}  // namespace engine
