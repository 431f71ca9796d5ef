#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A picture, tinted by its colour, or a coloured panel when it has no sprite. `fillAmount` cuts it
// from the left (bars). With `preserveAspect` the sprite keeps its shape: it is drawn as large as
// fits inside the rectangle, centred in it.
class Image : public Component {
 public:
  std::shared_ptr<const Sprite> sprite;
  // The path the sprite was asked for, kept even when no such picture exists (drawn as a placeholder).
  std::string spritePath;
  Color color{1, 1, 1, 1};
  // The panel's colour while the picture asked for is missing, where it is not the tint's: a window's
  // picture is drawn untinted, and its stand-in in the window's panel colour.
  std::optional<Color> missingColor;
  float fillAmount = 1;
  bool raycastTarget = true;
  bool preserveAspect = false;

  // Loads the sprite at `path` through the installed assets (no sprite when it is missing).
  void SetSprite(const std::string& path);
  void SetSprite(std::shared_ptr<const Sprite> s);
  // Sizes the object to the sprite's pixels, its shape kept from then on (nothing without a sprite).
  void SetNativeSize();

  bool IsRaycastTarget() const override { return raycastTarget; }
};

}  // namespace engine
