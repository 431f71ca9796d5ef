/*
 * Walks the scene's objects depth first and turns their widgets into ImGui draw commands in window
 * pixels. Draw stores the fit, the target list and the edited field for the length of the walk;
 * DrawObject maps each visible object's rectangle to the window, carries the faded opacity down
 * and hands each enabled widget to the matching Draw method. Later commands cover earlier ones, so
 * the order of the walk is the stacking order.
 */
#include "app/desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/desktop/TextLayout.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"

namespace {

ImVec2 Min(const engine::Rect& r) { return {r.x, r.y}; }
ImVec2 Max(const engine::Rect& r) { return {r.x + r.w, r.y + r.h}; }

// The weights add up to 1, so white gives 1 and the 0.5 threshold in DrawImage splits light panels
// from dark ones.
float Luminance(engine::Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// The last part of a picture's path: "UI/Quality/3" is named "3".
std::string PictureName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

ImU32 SceneRenderer::ToColor(engine::Color c, float alpha) {
  // Clamping comes before scaling, so a component above 1 can't spill into the neighbouring byte
  // of the packed colour; 0.5 becomes 127.5 and rounds to 128.
  auto byte = [](float v) { return static_cast<ImU32>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha));
}

// Half the height within limits: a field 60 high gets 30, one 30 high gets 20 and one 120 high
// gets 48.
float SceneRenderer::FieldFontSize(const engine::Rect& rect) { return std::clamp(rect.h * 0.5f, 20.f, 48.f); }

void SceneRenderer::Draw(const engine::Scene& scene, const ViewFit& fit, ImDrawList& list,
                         const engine::InputField* editing) {
  fit_ = fit;
  list_ = &list;
  // Emptied on each call, so Placeholders() tells of the latest frame only.
  placeholders_.clear();
  editing_ = editing;
  const engine::Rect view = fit.Viewport();
  list.PushClipRect(Min(view), Max(view), true);
  const engine::GameObject& root = scene.Root();
  // The walk starts at the root's children; widgets or a canvas group on the root itself have no
  // effect.
  for (std::size_t i = 0; i < root.ChildCount(); ++i) DrawObject(*root.Child(i), 1);
  list.PopClipRect();
  list_ = nullptr;
}

void SceneRenderer::DrawObject(const engine::GameObject& o, float alpha) {
  // Returning here leaves out the whole subtree, as does an opacity of 0 below; pictures missing
  // in there are not listed as placeholders either.
  if (!o.ActiveSelf()) return;
  // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. A disabled group changes nothing.
  if (auto* group = o.GetComponent<engine::CanvasGroup>(); group && group->enabled) alpha *= std::clamp(group->alpha, 0.f, 1.f);
  if (alpha <= 0) return;

  const engine::Rect r = fit_.ToWindow(o.WorldRect());
  // The scroll view is only remembered in the loop: its clip is pushed after the object's own
  // widgets, so it cuts the children and not the object's own background.
  const engine::ScrollView* scroll = nullptr;
  for (const auto& c : o.Components()) {
    if (!c->enabled) continue;
    const engine::Component* component = c.get();
    if (auto* image = dynamic_cast<const engine::Image*>(component)) DrawImage(*image, r, alpha);
    else if (auto* label = dynamic_cast<const engine::TextLabel*>(component)) DrawText(*label, r, alpha);
    else if (auto* slider = dynamic_cast<const engine::Slider*>(component)) DrawSlider(*slider, r, alpha);
    else if (auto* field = dynamic_cast<const engine::InputField*>(component)) DrawField(*field, r, alpha);
    else if (auto* view = dynamic_cast<const engine::ScrollView*>(component)) scroll = view;
  }

  if (scroll) list_->PushClipRect(Min(r), Max(r), true);
  for (std::size_t i = 0; i < o.ChildCount(); ++i) DrawObject(*o.Child(i), alpha);
  if (scroll) list_->PopClipRect();
}

void SceneRenderer::DrawImage(const engine::Image& image, const engine::Rect& r, float alpha) {
  const float fill = std::clamp(image.fillAmount, 0.f, 1.f);
  if (fill <= 0 || r.w <= 0 || r.h <= 0) return;
  if (SDL_Texture* texture = textures_.Get(image.sprite)) {
    // The shape is fitted before the fill is cut. With a fill of 0.25, a picture fitted to 200
    // pixels shows its left 50 and samples the left quarter of the texture, so it is cut and not
    // squeezed.
    const engine::Rect at = image.preserveAspect ? Fitted(r, *image.sprite) : r;
    const engine::Rect shown{at.x, at.y, at.w * fill, at.h};
    list_->AddImage(texture, Min(shown), Max(shown), ImVec2(0, 0), ImVec2(fill, 1), ToColor(image.color, alpha));
    return;
  }
  const engine::Rect shown{r.x, r.y, r.w * fill, r.h};
  const engine::Color c = image.missingColor.value_or(image.color);
  list_->AddRectFilled(Min(shown), Max(shown), ToColor(c, alpha));
  // An image that names no picture is meant as a plain panel, so it gets no frame and no entry in
  // the list.
  if (image.spritePath.empty()) return;

  // A picture that isn't there: a framed panel carrying the picture's name.
  placeholders_.push_back(image.spritePath);
  const bool light = Luminance(c) > 0.5f;
  const engine::Color frame{c.r * 0.45f, c.g * 0.45f, c.b * 0.45f, 1};
  const engine::Color ink = light ? engine::Color{0.15f, 0.15f, 0.15f, 0.8f} : engine::Color{1, 1, 1, 0.85f};
  const float thickness = std::max(2.f, 4 * fit_.Scale());
  // The frame keeps at least 0.6 opacity, so a nearly clear panel (alpha 0.2) still shows its
  // outline; the groups' fading applies on top.
  DrawFrame(shown, ToColor(frame, alpha * std::max(c.a, 0.6f)), thickness);
  // The name takes at most 60% of the height and is left out below 6 pixels: a panel 8 pixels high
  // would allow 4.8, so it stays unnamed.
  const float size = std::min(font_.SizeForEm(20 * fit_.Scale()), r.h * 0.6f);
  if (size < 6) return;
  const std::string name = PictureName(image.spritePath);
  const float pad = thickness + 2 * fit_.Scale();
  list_->PushClipRect(Min(shown), Max(shown), true);
  list_->AddText(font_.Font(), size, ImVec2(std::floor(r.x + pad), std::floor(r.y + pad)), ToColor(ink, alpha),
                 name.c_str(), name.c_str() + name.size());
  list_->PopClipRect();
}

engine::Rect SceneRenderer::Fitted(const engine::Rect& r, const engine::Sprite& sprite) {
  // A sprite without a size has no shape to keep, and the division below would fail on it.
  if (sprite.width <= 0 || sprite.height <= 0) return r;
  // The tighter axis decides: a 50 x 50 sprite in a 200 x 100 rectangle gets min(4, 2) = 2, so it
  // becomes 100 x 100 and starts 50 from the left.
  const float scale = std::min(r.w / static_cast<float>(sprite.width), r.h / static_cast<float>(sprite.height));
  const float w = static_cast<float>(sprite.width) * scale;
  const float h = static_cast<float>(sprite.height) * scale;
  return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

void SceneRenderer::DrawText(const engine::TextLabel& label, const engine::Rect& r, float alpha) {
  if (label.text.empty()) return;
  const float size = font_.SizeForEm(label.fontSize * fit_.Scale());
  if (size < 1) return;
  const TextLayout layout(engine::ParseColorTags(label.text), *font_.Font(), size, label.wrap ? r.w : 0);

  // The alignment's number counts through a grid of three columns by three rows: 5 gives column 2
  // (right) and row 1 (middle).
  const int align = static_cast<int>(label.align);
  const float column = static_cast<float>(align % 3) / 2;  // 0 left, 0.5 centre, 1 right
  const float row = static_cast<float>(align / 3) / 2;     // 0 top, 0.5 middle, 1 bottom
  // The last term centres the glyphs in their line: a line height of 40 with size 32 moves them
  // down by 4. Text taller than its rectangle makes the offset negative, so when centred it
  // overhangs both edges equally.
  float y = r.y + (r.h - layout.Height()) * row + (layout.LineHeight() - size) / 2;
  for (const auto& line : layout.Lines()) {
    const float x = r.x + (r.w - line.width) * column;
    for (const auto& run : line.runs) {
      const ImU32 color = ToColor(run.color.value_or(label.color), alpha);
      // Positions are floored to whole pixels only here; y itself adds up unrounded, so rounding
      // errors don't build up over many lines.
      list_->AddText(font_.Font(), size, ImVec2(std::floor(x + run.x), std::floor(y)), color, run.text.c_str(),
                     run.text.c_str() + run.text.size());
    }
    y += layout.LineHeight();
  }
}

void SceneRenderer::DrawSlider(const engine::Slider& slider, const engine::Rect& r, float alpha) {
  // The radius is held to half the height so that a thin bar's corners don't overlap.
  const float rounding = std::min(r.h / 2, 6 * fit_.Scale());
  list_->AddRectFilled(Min(r), Max(r), ToColor(kSliderTrack, alpha), rounding);
  const float value = std::clamp(slider.Value(), 0.f, 1.f);
  if (value > 0)
    list_->AddRectFilled(Min(r), ImVec2(r.x + r.w * value, r.y + r.h), ToColor(kSliderFill, alpha), rounding);
}

void SceneRenderer::DrawField(const engine::InputField& field, const engine::Rect& r, float alpha) {
  DrawFrame(r, ToColor({0.4f, 0.4f, 0.4f, 0.8f}, alpha), std::max(1.f, 2 * fit_.Scale()));
  // The frame is already drawn by now; only the text is left to the field's editor.
  if (&field == editing_) return;
  const bool empty = field.Text().empty();
  const std::string& text = empty ? field.placeholder : field.Text();
  if (text.empty()) return;
  // The size comes from the unscaled world rectangle and is scaled afterwards; taking it from `r`
  // would apply the scale twice and clamp against window pixels.
  const float size = font_.SizeForEm(FieldFontSize(field.Owner().WorldRect()) * fit_.Scale());
  const engine::Color ink = empty ? engine::Color{0.45f, 0.45f, 0.45f, 0.8f} : engine::Color{0.1f, 0.1f, 0.1f, 1};
  const float pad = 12 * fit_.Scale();
  list_->PushClipRect(Min(r), Max(r), true);
  list_->AddText(font_.Font(), size, ImVec2(std::floor(r.x + pad), std::floor(r.y + (r.h - size) / 2)), ToColor(ink, alpha),
                 text.c_str(), text.c_str() + text.size());
  list_->PopClipRect();
}

void SceneRenderer::DrawFrame(const engine::Rect& r, ImU32 color, float thickness) {
  if (!barFrames_) {
    list_->AddRect(Min(r), Max(r), color, 0, 0, thickness);
    return;
  }
  // The stroke runs half a pixel inside the edges, `thickness` wide.
  const float half = thickness / 2;
  // With r.x = 10, a thickness of 1 covers 10 to 11 and a thickness of 3 covers 9 to 12: the
  // stroke grows evenly to both sides of 10.5.
  const ImVec2 outer0{r.x + 0.5f - half, r.y + 0.5f - half};
  const ImVec2 outer1{r.x + r.w - 0.5f + half, r.y + r.h - 0.5f + half};
  const ImVec2 inner0{outer0.x + thickness, outer0.y + thickness};
  const ImVec2 inner1{outer1.x - thickness, outer1.y - thickness};
  // Opposite bars would meet or cross here, so a single filled rectangle replaces them.
  if (inner0.x >= inner1.x || inner0.y >= inner1.y) {
    list_->AddRectFilled(outer0, outer1, color);
    return;
  }
  // The top and bottom bars take the full width and the side bars only the gap between them;
  // overlapping corners would blend a translucent colour twice.
  list_->AddRectFilled(outer0, ImVec2(outer1.x, inner0.y), color);
  list_->AddRectFilled(ImVec2(outer0.x, inner1.y), outer1, color);
  list_->AddRectFilled(ImVec2(outer0.x, inner0.y), ImVec2(inner0.x, inner1.y), color);
  list_->AddRectFilled(ImVec2(inner1.x, inner0.y), ImVec2(outer1.x, inner1.y), color);
}
