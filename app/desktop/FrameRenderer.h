#pragma once
#include <SDL.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "app/desktop/DrawDataRenderer.h"
#include "app/desktop/SceneFont.h"
#include "app/desktop/SceneRenderer.h"
#include "app/desktop/SpriteTextures.h"
#include "app/desktop/ViewFit.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {
class InputField;
}

// Draws frames of the scene through one SDL renderer (a window's or an off-screen picture's): its
// own interface context sharing the scene font, the font's texture and the sprites' textures made
// for that renderer. The scene fills the target as large as its portrait shape allows, centred,
// with black bars beside it.
class FrameRenderer {
 public:
  FrameRenderer(SDL_Renderer* renderer, SceneFont& font);  // throws when the font's texture can't be made
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  ImGuiContext* Context() const { return context_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  SceneFont& Font() const { return font_; }
  const ViewFit& Fit() const { return fit_; }
  // The pictures the last scene drawn showed as placeholders.
  const std::vector<std::string>& Placeholders() const { return scene_.Placeholders(); }

  // Starts a frame `dt` seconds after the last, for a target of `pixels` and a scene of `reference` size.
  void Begin(engine::Vec2 pixels, engine::Vec2 reference, float dt);
  // `editing`: a field being edited, which its editor draws.
  void DrawScene(const engine::Scene& scene, const engine::InputField* editing = nullptr);
  // Ends the frame and draws it into the renderer's target, cleared first.
  void End();

 private:
  SDL_Renderer* renderer_;
  SceneFont& font_;
  ImGuiContext* context_ = nullptr;
  SDL_Texture* fontTexture_ = nullptr;
  DrawDataRenderer draw_;  // before the sprites' textures: they tell it of the textures they destroy
  SpriteTextures sprites_;
  SceneRenderer scene_;
  ViewFit fit_;
};
