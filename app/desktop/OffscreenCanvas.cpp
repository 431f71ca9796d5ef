#include "app/desktop/OffscreenCanvas.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <stb/stb_image_write.h>

#include "app/desktop/ScrollLayout.h"

OffscreenCanvas::OffscreenCanvas(int width, int height, SceneFont& font) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) throw std::runtime_error(std::string("the off-screen picture cannot be made: ") + SDL_GetError());
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    SDL_FreeSurface(surface_);
    throw std::runtime_error(std::string("the software renderer cannot be made: ") + SDL_GetError());
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  try {
    frame_ = std::make_unique<FrameRenderer>(renderer_, font);
  } catch (...) {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    throw;
  }
}

OffscreenCanvas::~OffscreenCanvas() {
  frame_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

void OffscreenCanvas::Draw(const engine::Scene& scene) {
  frame_->Begin({static_cast<float>(surface_->w), static_cast<float>(surface_->h)}, {scene.width, scene.height},
                1.f / 60);
  frame_->DrawScene(scene);
  frame_->End();
  SDL_RenderFlush(renderer_);
}

std::uint32_t OffscreenCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void OffscreenCanvas::WritePng(const std::filesystem::path& file) const {
  if (!stbi_write_png(file.c_str(), surface_->w, surface_->h, 4, surface_->pixels, surface_->pitch))
    throw std::runtime_error("the screenshot '" + file.string() + "' cannot be written");
}

void OffscreenCanvas::Screenshot(engine::Scene& scene, SceneFont& font, const std::filesystem::path& file) {
  ScrollLayout::Apply(scene);
  OffscreenCanvas canvas(static_cast<int>(std::lround(scene.width)), static_cast<int>(std::lround(scene.height)), font);
  canvas.Draw(scene);
  canvas.WritePng(file);
}
