#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/desktop/FrameRenderer.h"
#include "app/desktop/SceneFont.h"
#include "engine/core/Scene.h"

// A picture in memory that frames of the scene are drawn into by SDL's software renderer: no
// window and no display needed. Screenshots and the drawing benchmark use it. The picture is in
// the renderer's own 32-bit format, which SDL fills and blends into fast.
class OffscreenCanvas {
 public:
  static constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
  // How screenshots are compressed: the PNG writer's lowest zlib level (it takes any lower one as
  // 5; its default is 8), and every row filtered against the one above, where by default it tries
  // each of the five filters on every row. About half the time, files a few per cent larger.
  static constexpr int kPngCompression = 5;
  static constexpr int kPngFilter = 2;

  // Throws std::runtime_error when the picture or its renderer can't be made.
  OffscreenCanvas(int width, int height, SceneFont& font);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  // Draws one frame of the scene.
  void Draw(const engine::Scene& scene);
  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }
  // The pixel at (x, y) as RGBA bytes packed 0xRRGGBBAA.
  std::uint32_t Pixel(int x, int y) const;
  // The pictures the last frame showed as placeholders (missing files).
  const std::vector<std::string>& Placeholders() const { return frame_->Placeholders(); }
  // Writes the picture as an RGBA PNG file; throws std::runtime_error when it can't.
  void WritePng(const std::filesystem::path& file) const;

  // The screenshot of the command line: lays out the scroll views, draws the scene once at its
  // reference size and writes it. Returns the pictures it drew as placeholders.
  static std::vector<std::string> Screenshot(engine::Scene& scene, SceneFont& font, const std::filesystem::path& file);

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameRenderer> frame_;
};
