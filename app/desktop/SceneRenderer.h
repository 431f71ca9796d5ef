#pragma once
#include <imgui.h>

#include <string>
#include <vector>

#include "app/desktop/SceneFont.h"
#include "app/desktop/SpriteTextures.h"
#include "app/desktop/ViewFit.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {
class Image;
class InputField;
class Slider;
class TextLabel;
}  // namespace engine

// Draws the scene into an interface draw list: every active object in scene order (depth first,
// children in order), each enabled widget of it in the order it was added, faded by the product of
// the canvas groups' opacities above it, and clipped to the scroll views it lies in.
//   Image      its sprite, tinted and cut from the left by its fill amount, kept in shape inside
//              its rectangle when it asks; without a sprite a panel of its colour (its missing
//              colour when it has one), framed and named after its picture when it asked for one
//   TextLabel  its text at its size, aligned, wrapped to its width, with colour tags
//   Slider     a bar filled as far as its value
//   InputField its text (or its placeholder, greyed) in a thin frame
class SceneRenderer {
 public:
  // The colour behind the scene (the frame renderer lays it), and the colours of the built-in widgets.
  static constexpr engine::Color kBackground{0.93f, 0.91f, 0.87f, 1};
  static constexpr engine::Color kSliderTrack{0.f, 0.f, 0.f, 0.25f};
  static constexpr engine::Color kSliderFill{0.95f, 0.72f, 0.26f, 1};

  // `barFrames`: frames are drawn as four filled bars, not as stroked (anti-aliased) lines, which
  // SDL's software renderer draws triangle by triangle, pixel by pixel, where it fills bars fast.
  SceneRenderer(const SceneFont& font, SpriteTextures& textures, bool barFrames = false)
      : font_(font), textures_(textures), barFrames_(barFrames) {}

  // `editing`: a field that its editor draws instead.
  void Draw(const engine::Scene& scene, const ViewFit& fit, ImDrawList& list, const engine::InputField* editing = nullptr);

  // The text size of an input field of that rectangle (reference pixels to the em).
  static float FieldFontSize(const engine::Rect& rect);
  static ImU32 ToColor(engine::Color c, float alpha = 1);
  // The largest rectangle of the sprite's shape inside `r`, centred in it.
  static engine::Rect Fitted(const engine::Rect& r, const engine::Sprite& sprite);

  // The pictures the last frame drew as placeholders, in drawing order: asked for, but missing.
  const std::vector<std::string>& Placeholders() const { return placeholders_; }

 private:
  void DrawObject(const engine::GameObject& o, float alpha);
  void DrawImage(const engine::Image& image, const engine::Rect& r, float alpha);
  void DrawText(const engine::TextLabel& label, const engine::Rect& r, float alpha);
  void DrawSlider(const engine::Slider& slider, const engine::Rect& r, float alpha);
  void DrawField(const engine::InputField& field, const engine::Rect& r, float alpha);
  // A frame of `thickness` along the inside of `r`'s edges, as the interface strokes a rectangle.
  void DrawFrame(const engine::Rect& r, ImU32 color, float thickness);

  const SceneFont& font_;
  SpriteTextures& textures_;
  bool barFrames_;
  ViewFit fit_;
  ImDrawList* list_ = nullptr;
  const engine::InputField* editing_ = nullptr;
  std::vector<std::string> placeholders_;
};
