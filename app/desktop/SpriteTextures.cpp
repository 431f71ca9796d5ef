/*
 * Caches SDL textures under the address of the sprite each was made from, beside a weak reference
 * that shows whether that sprite still lives. Get answers from the cache or uploads the pixels and
 * records the outcome; Prune and the destructor release entries through Destroy. The object must
 * go before its renderer, because SDL_DestroyRenderer frees the renderer's textures itself.
 */
#include "app/desktop/SpriteTextures.h"

#include "engine/log/Log.h"

SpriteTextures::~SpriteTextures() {
  for (auto& [key, entry] : textures_) Destroy(entry.texture);
}

SDL_Texture* SpriteTextures::Upload(SDL_Renderer* renderer, int width, int height, const std::uint8_t* rgba,
                                    int pitch) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, rgba, pitch);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* SpriteTextures::Get(const std::shared_ptr<const engine::Sprite>& sprite) {
  if (!sprite) return nullptr;
  auto it = textures_.find(sprite.get());
  // A new sprite at the address of one that is gone is a different picture.
  if (it != textures_.end() && it->second.sprite.lock() == sprite) return it->second.texture;
  // An entry that gets here has an expired sprite, so its texture is released before the slot is
  // refilled.
  if (it != textures_.end()) {
    Destroy(it->second.texture);
    textures_.erase(it);
  }

  SDL_Texture* texture = nullptr;
  // Widened before multiplying, so the product is not computed in int; at 4 bytes a pixel, 64x32
  // expects 8192.
  const std::size_t expected = static_cast<std::size_t>(sprite->width) * static_cast<std::size_t>(sprite->height) * 4;
  // An empty sprite stands in for a missing picture: it has no texture, and is drawn as its placeholder.
  const bool standIn = sprite->width == 0 && sprite->height == 0 && sprite->pixels.empty();
  const bool whole = sprite->width > 0 && sprite->height > 0 && sprite->pixels.size() == expected;
  if (whole) {
    texture = Upload(renderer_, sprite->width, sprite->height, sprite->pixels.data(), sprite->width * 4);
    if (!texture) engine::Log::Warning("the picture '{}' cannot be shown: {}", sprite->path, SDL_GetError());
  } else if (!standIn) {
    engine::Log::Warning("the picture '{}' cannot be shown: its pixels do not match its size", sprite->path);
  }
  // A failure is stored as null, so the lookup above returns it without a second warning.
  textures_[sprite.get()] = {sprite, texture};
  return texture;
}

void SpriteTextures::Prune() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.sprite.expired()) {
      Destroy(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void SpriteTextures::Destroy(SDL_Texture* texture) {
  // Entries of failed pictures hold null, and the callback is not told of them.
  if (!texture) return;
  if (destroying_) destroying_(texture);
  SDL_DestroyTexture(texture);
}
