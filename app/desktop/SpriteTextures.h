#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include <SDL.h>

#include "engine/assets/Sprite.h"

// The textures of one renderer made from the game's sprites, one per sprite, kept while the sprite
// lives. Sprites that can't become textures are remembered, so they are tried only once.
class SpriteTextures {
 public:
  // `destroying` is told of each texture just before it is destroyed.
  explicit SpriteTextures(SDL_Renderer* renderer, std::function<void(SDL_Texture*)> destroying = {})
      : renderer_(renderer), destroying_(std::move(destroying)) {}
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // A blended, smoothly scaled texture of `renderer` holding a picture of RGBA bytes (`pitch`
  // bytes a row). Null when the texture can't be made (SDL_GetError says why).
  static SDL_Texture* Upload(SDL_Renderer* renderer, int width, int height, const std::uint8_t* rgba, int pitch);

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
  void Destroy(SDL_Texture* texture);

  SDL_Renderer* renderer_;
  std::function<void(SDL_Texture*)> destroying_;
  std::map<const engine::Sprite*, Entry> textures_;
};
