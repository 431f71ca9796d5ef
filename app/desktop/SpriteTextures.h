#pragma once
#include <map>
#include <memory>

#include <SDL.h>

#include "engine/assets/Sprite.h"

// The textures of one renderer made from the game's sprites, one per sprite, kept while the sprite
// lives. Sprites that can't become textures are remembered, so they are tried only once.
class SpriteTextures {
 public:
  explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // The sprite's texture, or null when it can't be made.
  SDL_Texture* Get(const std::shared_ptr<const engine::Sprite>& sprite);
  // Lets go of the textures whose sprites are gone.
  void Prune();
  std::size_t Size() const { return textures_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const engine::Sprite> sprite;
    SDL_Texture* texture;
  };
  SDL_Renderer* renderer_;
  std::map<const engine::Sprite*, Entry> textures_;
};
