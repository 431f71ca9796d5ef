#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;

// Turns presses, moves and releases at screen points into the pointer hooks of the objects they
// land on: down and up on the pressed object, a click when the release lands on the object that
// was pressed, and exit when the pointer leaves it.
class PointerInput {
 public:
  explicit PointerInput(Scene& scene) : scene_(scene) {}

  void Down(Vec2 point);
  void Move(Vec2 point);
  void Up(Vec2 point);
  // A whole press and release at one point.
  void Tap(Vec2 point);

  GameObject* Pressed() const { return pressed_.Get(); }

 private:
  enum class Hook { Down, Up, Exit, Click };
  static void Send(GameObject* target, Hook hook);
  GameObject* HandlerAt(Vec2 point) const;

  Scene& scene_;
  Ref<GameObject> pressed_;
  Ref<GameObject> hovered_;
};

}  // namespace engine
