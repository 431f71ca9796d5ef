#pragma once
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Scene;

// Finds what a press at a point of the screen lands on: the topmost object there (the last one
// drawn, in scene order) that stops presses, among those whose canvas groups let presses through.
class Raycaster {
 public:
  // The object hit at `point`, or null.
  static GameObject* Hit(const Scene& scene, Vec2 point);
  // The object that handles a press landing on `hit`: it, or its nearest ancestor with a pointer
  // handler (a button, a press handler). Null when none.
  static GameObject* HandlerFor(GameObject* hit);
  // Whether presses can reach the object at all: active, and no canvas group above it (or on it)
  // lets presses through.
  static bool Reachable(const GameObject& object);
  // Whether a press at the object's centre would land on it as a player's would.
  static bool WouldReceiveClick(const Scene& scene, GameObject& object);
};

}  // namespace engine
