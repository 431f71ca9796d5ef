/*
 * Caches textures already scaled and tinted, so that drawing them again is a plain copy. Get and
 * Solid look an entry up by everything that shapes its pixels, make it on first use and mark it
 * used; EndFrame destroys what was not asked for since the previous EndFrame. The source's address
 * is part of the key, so Forget has to be called when a source is destroyed, or a new texture at
 * the same address would get the old copies.
 */
#include "app/desktop/ScaledPictures.h"

#include <algorithm>
#include <climits>
#include <vector>

// Has to run while the renderer lives, since SDL destroys a renderer's textures together with it.
ScaledPictures::~ScaledPictures() {
  for (auto& [key, copy] : copies_)
    if (copy.texture) SDL_DestroyTexture(copy.texture);
}

SDL_Texture* ScaledPictures::Get(SDL_Texture* source, const SDL_Rect& from, int width, int height, SDL_Color tint) {
  Copy& copy = Find(Key{source, from.x, from.y, from.w, from.h, width, height, Pack(tint)});
  if (!copy.made) copy.texture = Make(source, from, width, height, tint);
  // Set after a failure too: the null result is remembered and not tried again on each call. The
  // texture stays the cache's own, so callers must not destroy it.
  copy.made = true;
  return copy.texture;
}

SDL_Texture* ScaledPictures::Solid(SDL_Color color) {
  Copy& copy = Find(Key{nullptr, 0, 0, 0, 0, kTile, kTile, Pack(color)});
  if (!copy.made) {
    // The pixel carries no alpha, which Opaque applies to the texture as a whole: {255, 128, 0,
    // 64} gives pixels 0xFF8000 and an alpha of 64.
    const Uint32 pixel = Uint32{color.r} << 16 | Uint32{color.g} << 8 | color.b;
    const std::vector<Uint32> pixels(static_cast<std::size_t>(kTile) * kTile, pixel);
    copy.texture = Opaque(pixels.data(), kTile, kTile, color.a);
  }
  copy.made = true;
  return copy.texture;
}

ScaledPictures::Copy& ScaledPictures::Find(const Key& key) {
  // An unknown key gets an empty entry here, which Get or Solid then fills.
  Copy& copy = copies_[key];
  copy.used = true;
  return copy;
}

SDL_Texture* ScaledPictures::Make(SDL_Texture* source, const SDL_Rect& from, int width, int height, SDL_Color tint) {
  // Besides sparing SDL an empty texture, this ensures that pixels has a first element below.
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Texture* copy = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  bool read = false;
  if (!DrawInto(copy, source, from, tint, pixels, read)) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  SDL_GetTextureBlendMode(source, &blend);
  SDL_GetTextureScaleMode(source, &scale);
  const Uint32 alpha = pixels.front() >> 24;
  // When all pixels share one alpha, it can move from the pixels to the texture: a copy reading
  // 128 throughout becomes an RGB texture with alpha 128, and one reading 255 needs no blending at
  // all. A single differing pixel, or pixels that could not be read back, keep the ordinary copy.
  const bool even = read && alpha > 0 && std::all_of(pixels.begin(), pixels.end(), [alpha](Uint32 p) { return p >> 24 == alpha; });
  if (SDL_Texture* opaque = even && blend == SDL_BLENDMODE_BLEND
                                ? Opaque(pixels.data(), width, height, static_cast<Uint8>(alpha))
                                : nullptr) {
    SDL_DestroyTexture(copy);
    return opaque;
  }
  SDL_SetTextureBlendMode(copy, blend);
  SDL_SetTextureScaleMode(copy, scale);
  return copy;
}

// Borrows the renderer and the source in the middle of a frame, so every setting it changes is
// saved first and put back on success and failure alike. The result tells whether the copy was
// drawn; read tells separately whether pixels was filled.
bool ScaledPictures::DrawInto(SDL_Texture* copy, SDL_Texture* source, const SDL_Rect& from, SDL_Color tint,
                              std::vector<Uint32>& pixels, bool& read) {
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(source, &blend);
  SDL_GetTextureColorMod(source, &r, &g, &b);
  SDL_GetTextureAlphaMod(source, &a);
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_Rect viewport{}, clip{};
  SDL_RenderGetViewport(renderer_, &viewport);
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_RenderGetClipRect(renderer_, &clip);

  // The copy takes the source's pixels tinted; blending applies when it is drawn.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(source, tint.a);
  int width = 0;
  SDL_QueryTexture(copy, nullptr, nullptr, &width, nullptr);
  // The copy is drawn only once the target has been switched; otherwise it would land in the frame
  // being drawn.
  const bool drawn = SDL_SetRenderTarget(renderer_, copy) == 0 && SDL_RenderCopy(renderer_, source, &from, nullptr) == 0;
  read = drawn && SDL_RenderReadPixels(renderer_, nullptr, kFormat, pixels.data(), width * 4) == 0;

  SDL_SetRenderTarget(renderer_, target);
  // Viewport and clip follow the target, because SDL changes them when the target is switched.
  SDL_RenderSetViewport(renderer_, &viewport);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  SDL_SetTextureBlendMode(source, blend);
  SDL_SetTextureColorMod(source, r, g, b);
  SDL_SetTextureAlphaMod(source, a);
  return drawn;
}

SDL_Texture* ScaledPictures::Opaque(const void* pixels, int width, int height, Uint8 alpha) {
  // This format also takes four bytes a pixel and ignores the top one, so pixels that still hold
  // alpha there can be passed unchanged.
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
  SDL_SetTextureBlendMode(texture, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(texture, alpha);
  return texture;
}

void ScaledPictures::Forget(SDL_Texture* source) {
  // Keys are ordered by source first, so the smallest possible key for this source finds the start
  // of an unbroken run of its copies.
  auto it = copies_.lower_bound(Key{source, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, 0});
  while (it != copies_.end() && std::get<0>(it->first) == source) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    it = copies_.erase(it);
  }
}

void ScaledPictures::EndFrame() {
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (it->second.used) {
      // The mark is cleared for the next frame, so an entry lives on only if it is asked for again
      // before the next EndFrame.
      it->second.used = false;
      ++it;
    } else {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = copies_.erase(it);
    }
  }
}
