/*
 * Gives an image its sprite, keeping spritePath in step, and can size its object to the sprite's
 * pixels.
 */
#include "engine/widgets/Image.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"

namespace engine {

void Image::SetSprite(const std::string& path) {
  spritePath = path;
  sprite = Assets::Current().LoadSprite(path);
}

void Image::SetSprite(std::shared_ptr<const Sprite> s) {
  // Read before the move below empties s.
  spritePath = s ? s->path : std::string();
  sprite = std::move(s);
}

void Image::SetNativeSize() {
  if (!sprite) return;
  GameObject& o = Owner();
  // A stretched object first gets its corner relative to its parent's; the size follows below.
  if (o.anchor == Anchor::Stretch) {
    Rect r = o.WorldRect();
    Rect p = o.Parent() ? o.Parent()->WorldRect() : Rect{};
    o.SetRect(r.x - p.x, r.y - p.y, 0, 0);
  }
  o.size = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
  preserveAspect = true;
}

}  // namespace engine
