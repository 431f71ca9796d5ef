/*
 * Builds each frame as ImGui draw lists and then plays them into the SDL renderer. The calls go
 * Begin, DrawScene, End, with further ImGui windows possible before End. Begin makes this object's
 * context current and computes the fit that DrawScene and End use.
 */
#include "app/desktop/FrameRenderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, SceneFont& font)
    : renderer_(renderer),
      font_(font),
      draw_(renderer),
      sprites_(renderer, [this](SDL_Texture* texture) { draw_.Forget(texture); }),
      scene_(font, sprites_, draw_.Software()) {
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  font.Atlas().GetTexDataAsRGBA32(&pixels, &w, &h);
  fontTexture_ = SpriteTextures::Upload(renderer, w, h, pixels, w * 4);
  if (!fontTexture_)
    throw std::runtime_error("the font's " + std::to_string(w) + "x" + std::to_string(h) +
                             " texture cannot be made: " + SDL_GetError());

  // The caller's context is put back at the end, so making a second renderer does not disturb a
  // frame set up in the first.
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext(&font.Atlas());
  // A new context becomes the current one only when there was none.
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.FontDefault = font.Font();
  DrawDataRenderer::Install(io);
  ImGui::SetCurrentContext(previous ? previous : context_);
}

FrameRenderer::~FrameRenderer() {
  ImGui::DestroyContext(context_);
  // The drawing code is told before the texture goes, so it keeps nothing under a dead pointer.
  draw_.Forget(fontTexture_);
  SDL_DestroyTexture(fontTexture_);
}

void FrameRenderer::Begin(engine::Vec2 pixels, engine::Vec2 reference, float dt) {
  ImGui::SetCurrentContext(context_);
  // The atlas is shared: its texture id is this renderer's texture while this frame is built.
  font_.Atlas().SetTexID(fontTexture_);
  ImGuiIO& io = ImGui::GetIO();
  // The target is at least one pixel each way, so a window shrunk to nothing still gives the fit a
  // size to work with.
  io.DisplaySize = ImVec2(std::max(pixels.x, 1.f), std::max(pixels.y, 1.f));
  io.DisplayFramebufferScale = ImVec2(1, 1);
  // ImGui demands a time step above zero, and two frames may fall on the same clock tick.
  io.DeltaTime = std::max(dt, 1e-4f);
  fit_ = ViewFit(reference, {io.DisplaySize.x, io.DisplaySize.y});
  ImGui::NewFrame();
}

void FrameRenderer::DrawScene(const engine::Scene& scene, const engine::InputField* editing) {
  // The background list lies behind every ImGui window, so the box of a field being edited covers
  // the scene.
  scene_.Draw(scene, fit_, *ImGui::GetBackgroundDrawList(), editing);
}

void FrameRenderer::End() {
  ImGui::Render();
  // The scene's background, without blending: the bars beside it stay black.
  const engine::Rect v = fit_.Viewport();
  const ImU32 bg = SceneRenderer::ToColor(SceneRenderer::kBackground);
  draw_.Render(*ImGui::GetDrawData(), {v.x, v.y, v.w, v.h},
               {static_cast<Uint8>(bg >> IM_COL32_R_SHIFT), static_cast<Uint8>(bg >> IM_COL32_G_SHIFT),
                static_cast<Uint8>(bg >> IM_COL32_B_SHIFT), 255});
  // Comes last because the draw lists refer to sprite textures until they have been rendered.
  sprites_.Prune();
}
