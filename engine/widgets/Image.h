#pragma once
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A picture, or a coloured panel when it has no sprite. `fillAmount` cuts it from the left (bars).
class Image : public Component {
 public:
  std::shared_ptr<const Sprite> sprite;
  // The path the sprite was asked for, kept even when no such picture exists (drawn as a placeholder).
  std::string spritePath;
  Color color{1, 1, 1, 1};
  float fillAmount = 1;
  bool raycastTarget = true;

  // Loads the sprite at `path` through the installed assets (no sprite when it is missing).
  void SetSprite(const std::string& path);
  void SetSprite(std::shared_ptr<const Sprite> s);
  // Sizes the object to the sprite's pixels (nothing without a sprite).
  void SetNativeSize();

  bool IsRaycastTarget() const override { return raycastTarget; }
};

}  // namespace engine
