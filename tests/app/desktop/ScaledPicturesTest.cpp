#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include <SDL.h>

#include "app/desktop/ScaledPictures.h"
#include "app/desktop/SpriteTextures.h"

namespace {

// A software renderer drawing into a 64x64 white picture, and two 16x16 pictures of a colour
// gradient: one opaque, one fading out towards its right.
class ScaledPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    picture = Gradient(false);
    fading = Gradient(true);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(fading, nullptr);
  }
  void TearDown() override {
    pictures.reset();
    SDL_DestroyTexture(picture);
    SDL_DestroyTexture(fading);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Texture* Gradient(bool fade) {
    std::vector<std::uint8_t> rgba(16 * 16 * 4);
    for (int i = 0; i < 16 * 16; ++i) {
      rgba[i * 4 + 0] = static_cast<std::uint8_t>(i % 16 * 16);
      rgba[i * 4 + 1] = static_cast<std::uint8_t>(i / 16 * 16);
      rgba[i * 4 + 2] = 200;
      rgba[i * 4 + 3] = static_cast<std::uint8_t>(fade ? 255 - i % 16 * 15 : 255);
    }
    return SpriteTextures::Upload(renderer, 16, 16, rgba.data(), 16 * 4);
  }
  void Clear() {
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
  }
  std::vector<Uint32> Pixels() {
    SDL_RenderFlush(renderer);
    const auto* p = static_cast<const Uint32*>(surface->pixels);
    return {p, p + 64 * 64};
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* picture = nullptr;
  SDL_Texture* fading = nullptr;
  std::unique_ptr<ScaledPictures> pictures;
  ScaledPictures& Pictures() {
    if (!pictures) pictures = std::make_unique<ScaledPictures>(renderer);
    return *pictures;
  }
};

// The copy stands in for SDL scaling and tinting the source itself, pixel for pixel but for the
// rounding of its faster blending.
TEST_F(ScaledPicturesTest, ACopyDrawsWhatTheRendererDrawsFromItsSourceScaledAndTinted) {
  const SDL_Rect part{2, 3, 12, 10};
  const SDL_Rect to{5, 7, 40, 30};
  for (SDL_Texture* source : {picture, fading}) {
    for (const SDL_Color tint : {SDL_Color{255, 255, 255, 255}, SDL_Color{255, 255, 255, 150},
                                 SDL_Color{255, 200, 40, 255}, SDL_Color{90, 255, 255, 60}}) {
      Clear();
      SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(source, tint.a);
      SDL_RenderCopy(renderer, source, &part, &to);
      const std::vector<Uint32> expected = Pixels();

      Clear();
      SDL_Texture* copy = Pictures().Get(source, part, to.w, to.h, tint);
      ASSERT_NE(copy, nullptr);
      SDL_RenderCopy(renderer, copy, nullptr, &to);
      const std::vector<Uint32> got = Pixels();
      int worst = 0;
      for (std::size_t i = 0; i < got.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
          worst = std::max(worst, std::abs(static_cast<int>((got[i] >> shift) & 0xff) -
                                           static_cast<int>((expected[i] >> shift) & 0xff)));
      EXPECT_LE(worst, 2) << (source == fading ? "fading" : "opaque") << ", tint " << int(tint.r) << " "
                          << int(tint.g) << " " << int(tint.b) << " " << int(tint.a);
    }
  }
}

TEST_F(ScaledPicturesTest, CopiesAreKeptWhileAskedForAndLetGoWithTheirSource) {
  const SDL_Rect whole{0, 0, 16, 16};
  SDL_Texture* big = Pictures().Get(picture, whole, 32, 32, {255, 255, 255, 255});
  EXPECT_EQ(Pictures().Get(picture, whole, 32, 32, {255, 255, 255, 255}), big) << "made once";
  Pictures().Get(picture, whole, 32, 32, {255, 0, 0, 255});
  Pictures().Get(picture, whole, 8, 8, {255, 255, 255, 255});
  EXPECT_EQ(Pictures().Size(), 3u);

  Pictures().EndFrame();
  EXPECT_EQ(Pictures().Size(), 3u) << "all were drawn in this frame";
  Pictures().Get(picture, whole, 8, 8, {255, 255, 255, 255});
  Pictures().EndFrame();
  EXPECT_EQ(Pictures().Size(), 1u) << "the ones not drawn in the next are let go";

  Pictures().Solid({10, 20, 30, 128});
  EXPECT_EQ(Pictures().Size(), 2u);
  Pictures().Forget(picture);
  EXPECT_EQ(Pictures().Size(), 1u) << "the source's copies go with it, the tile stays";
}

TEST_F(ScaledPicturesTest, ATileIsItsColourAtItsOpacity) {
  Clear();
  SDL_Texture* tile = Pictures().Solid({0, 0, 255, 128});
  ASSERT_NE(tile, nullptr);
  const SDL_Rect part{0, 0, 20, 20};
  const SDL_Rect to{10, 10, 20, 20};
  SDL_RenderCopy(renderer, tile, &part, &to);
  const std::vector<Uint32> pixels = Pixels();
  const Uint32 inside = pixels[15 * 64 + 15];
  EXPECT_NEAR((inside >> 16) & 0xff, 127, 2);
  EXPECT_NEAR((inside >> 8) & 0xff, 127, 2);
  EXPECT_EQ(inside & 0xff, 255u);
  EXPECT_EQ(pixels[5 * 64 + 5], 0xffffffffu) << "outside";
}

}  // namespace
