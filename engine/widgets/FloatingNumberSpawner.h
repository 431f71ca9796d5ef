#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class CanvasGroup;

// Shows short texts (damage, heals, "未命中") that float up from its object and fade away. Each
// spawn is a child object with a label and a canvas group; it rises `rise` pixels over `lifetime`
// seconds, fading out, and is then destroyed. Any number may float at once.
class FloatingNumberSpawner : public Behaviour {
 public:
  float rise = 120;       // reference pixels
  float lifetime = 0.8f;  // seconds

  // The new floating text's object (a child of this one, named "FloatingNumber").
  GameObject& Spawn(std::string text, Color color, float fontSize);

  void OnFrame(float dt) override;

 private:
  struct Floating {
    Ref<GameObject> object;
    CanvasGroup* group;  // on the object; read only while it lives
    float age = 0;
  };
  void Place(const Floating& f) const;

  std::vector<Floating> floating_;
};

}  // namespace engine
