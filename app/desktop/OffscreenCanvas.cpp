/*
 * Owns a surface, a software renderer that draws into it and a FrameRenderer on top, built in that
 * order and released in reverse. Draw fills the surface, and Pixel and WritePng then read its
 * memory directly. Screenshot runs the whole path once with a canvas of its own.
 */
#include "app/desktop/OffscreenCanvas.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <stb/stb_image_write.h>

#include "app/desktop/ScrollLayout.h"

OffscreenCanvas::OffscreenCanvas(int width, int height, SceneFont& font) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
  if (!surface_) throw std::runtime_error(std::string("the off-screen picture cannot be made: ") + SDL_GetError());
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    SDL_FreeSurface(surface_);
    throw std::runtime_error(std::string("the software renderer cannot be made: ") + SDL_GetError());
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // The destructor does not run when a constructor throws, so the renderer and the surface are
  // released by hand.
  try {
    frame_ = std::make_unique<FrameRenderer>(renderer_, font);
  } catch (...) {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    throw;
  }
}

OffscreenCanvas::~OffscreenCanvas() {
  // The frame renderer's textures belong to the SDL renderer, so they have to go before it.
  frame_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

void OffscreenCanvas::Draw(const engine::Scene& scene) {
  frame_->Begin({static_cast<float>(surface_->w), static_cast<float>(surface_->h)}, {scene.width, scene.height},
                1.f / 60);
  frame_->DrawScene(scene);
  frame_->End();
  // SDL may hold drawing commands back in a batch; without the flush the surface's memory could
  // still lack them.
  SDL_RenderFlush(renderer_);
}

std::uint32_t OffscreenCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  // The pitch is in bytes and the pixels are four bytes each, hence the division.
  const std::uint32_t argb = static_cast<const std::uint32_t*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
  // Moves alpha from the top to the bottom: 0xFF102030 becomes 0x102030FF.
  return (argb << 8) | (argb >> 24);
}

void OffscreenCanvas::WritePng(const std::filesystem::path& file) const {
  const int w = surface_->w, h = surface_->h;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  // RGBA32 means the bytes R, G, B, A in memory on any byte order, which is what the PNG writer
  // reads.
  SDL_ConvertPixels(w, h, kFormat, surface_->pixels, surface_->pitch, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4);
  // These are global settings of the writer, so they also hold for later PNGs written elsewhere in
  // the program.
  stbi_write_png_compression_level = kPngCompression;
  stbi_write_force_png_filter = kPngFilter;
  if (!stbi_write_png(file.c_str(), w, h, 4, rgba.data(), w * 4))
    throw std::runtime_error("the screenshot '" + file.string() + "' cannot be written");
}

std::vector<std::string> OffscreenCanvas::Screenshot(engine::Scene& scene, SceneFont& font,
                                                     const std::filesystem::path& file) {
  ScrollLayout::Apply(scene);
  OffscreenCanvas canvas(static_cast<int>(std::lround(scene.width)), static_cast<int>(std::lround(scene.height)), font);
  canvas.Draw(scene);
  canvas.WritePng(file);
  return canvas.Placeholders();
}
