#include "app/desktop/FrameRenderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/desktop/DrawDataRenderer.h"

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, SceneFont& font)
    : renderer_(renderer), font_(font), sprites_(renderer), scene_(font, sprites_) {
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  font.Atlas().GetTexDataAsRGBA32(&pixels, &w, &h);
  fontTexture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!fontTexture_)
    throw std::runtime_error("the font's " + std::to_string(w) + "x" + std::to_string(h) +
                             " texture cannot be made: " + SDL_GetError());
  SDL_UpdateTexture(fontTexture_, nullptr, pixels, w * 4);
  SDL_SetTextureBlendMode(fontTexture_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(fontTexture_, SDL_ScaleModeLinear);

  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext(&font.Atlas());
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.FontDefault = font.Font();
  DrawDataRenderer::Install(io);
  ImGui::SetCurrentContext(previous ? previous : context_);
}

FrameRenderer::~FrameRenderer() {
  ImGui::DestroyContext(context_);
  SDL_DestroyTexture(fontTexture_);
}

void FrameRenderer::Begin(engine::Vec2 pixels, engine::Vec2 reference, float dt) {
  ImGui::SetCurrentContext(context_);
  // The atlas is shared: its texture id is this renderer's texture while this frame is built.
  font_.Atlas().SetTexID(fontTexture_);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(std::max(pixels.x, 1.f), std::max(pixels.y, 1.f));
  io.DisplayFramebufferScale = ImVec2(1, 1);
  io.DeltaTime = std::max(dt, 1e-4f);
  fit_ = ViewFit(reference, {io.DisplaySize.x, io.DisplaySize.y});
  ImGui::NewFrame();
}

void FrameRenderer::DrawScene(const engine::Scene& scene, const engine::InputField* editing) {
  scene_.Draw(scene, fit_, *ImGui::GetBackgroundDrawList(), editing);
}

void FrameRenderer::End() {
  ImGui::Render();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // The scene's background is laid opaque, without blending: the bars beside it stay black.
  const engine::Rect v = fit_.Viewport();
  const SDL_FRect view{v.x, v.y, v.w, v.h};
  const ImU32 bg = SceneRenderer::ToColor(SceneRenderer::kBackground);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(bg & 0xff), static_cast<Uint8>((bg >> 8) & 0xff),
                         static_cast<Uint8>((bg >> 16) & 0xff), 255);
  SDL_RenderFillRectF(renderer_, &view);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  DrawDataRenderer::Render(renderer_, *ImGui::GetDrawData());
  sprites_.Prune();
}
