/*
 * Each spawn adds a child object and an entry in floating_; OnFrame ages the entries, and Place
 * turns an age into offset and opacity.
 */
#include "engine/widgets/FloatingNumberSpawner.h"

#include <algorithm>
#include <utility>

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/TextLabel.h"

namespace engine {

GameObject& FloatingNumberSpawner::Spawn(std::string text, Color color, float fontSize) {
  GameObject& o = Owner().AddChild("FloatingNumber");
  auto& label = o.AddComponent<TextLabel>();
  label.text = std::move(text);
  label.color = color;
  label.fontSize = fontSize;
  label.wrap = false;
  auto& group = o.AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  floating_.push_back({Ref<GameObject>(&o), &group, 0});
  Place(floating_.back());
  return o;
}

void FloatingNumberSpawner::OnFrame(float dt) {
  for (std::size_t i = 0; i < floating_.size();) {
    Floating& f = floating_[i];
    f.age += dt;
    // Tested before Place, which dereferences the object and its group. After an erase the next
    // entry sits in slot i, so i stays.
    if (!f.object || f.age >= lifetime) {
      GameObject::Destroy(f.object.Get());
      floating_.erase(floating_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    Place(f);
    ++i;
  }
}

void FloatingNumberSpawner::Place(const Floating& f) const {
  // Halfway through the lifetime t is 0.5: with rise 120 the text is 120 * 0.75 = 90 up, at alpha
  // 0.75.
  const float t = lifetime > 0 ? std::min(f.age / lifetime, 1.f) : 1.f;
  GameObject& o = *f.object;
  // Rises quickly, then drifts; stays clear for a while before it fades.
  o.offset = {0, -rise * (1 - (1 - t) * (1 - t))};
  f.group->alpha = 1 - t * t;
}

}  // namespace engine
