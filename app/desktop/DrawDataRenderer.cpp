/*
 * Walks an ImGui frame's draw commands in order and issues SDL calls for each. With an accelerated
 * renderer a command's triangles are gathered in pending_ and sent in one batch. With the software
 * renderer Draw first offers each pair of triangles to DrawRectangle, which turns it into a copy
 * or fill where it can. Order on screen rests on two habits: gathered triangles are flushed before
 * a rectangle is drawn, and LayBackdrop runs before anything lands on the target. The clip
 * rectangle is kept both in SDL and in clip_.
 */
#include "app/desktop/DrawDataRenderer.h"

#include <algorithm>
#include <cmath>

DrawDataRenderer::DrawDataRenderer(SDL_Renderer* renderer) : renderer_(renderer), pictures_(renderer) {
  SDL_RendererInfo info{};
  // If the query fails, software_ stays false and everything goes out as triangles.
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void DrawDataRenderer::Install(ImGuiIO& io) {
  io.BackendRendererName = "game_sdl_geometry";
  // Large lists are split by vertex offset, so 16-bit indices never run out.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
}

void DrawDataRenderer::Render(const ImDrawData& data, const SDL_FRect& backdrop, SDL_Color color) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  color.a = 255;
  if (software_) {
    // The software renderer fills the truncated rectangle; where that covers the picture, there are
    // no bars to clear. The backdrop is laid once the first thing is drawn that is not a fill of
    // it, translucent fills of all of it blended into it first.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    backdrop_ = {static_cast<int>(backdrop.x), static_cast<int>(backdrop.y), std::max(static_cast<int>(backdrop.w), 1),
                 std::max(static_cast<int>(backdrop.h), 1)};
    backdropColor_ = color;
    backdropDue_ = true;
    // Bars exist where the backdrop stops short of the output on any side. In an 800 by 600
    // output, a backdrop at x 100 and 600 wide leaves 100 pixels on each side, so the target is
    // cleared.
    if (backdrop_.x > 0 || backdrop_.y > 0 || backdrop_.x + backdrop_.w < w || backdrop_.y + backdrop_.h < h) Clear();
  } else {
    Clear();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &backdrop);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const ImVec2 origin = data.DisplayPos;
  const ImVec2 scale = data.FramebufferScale;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback) {
        // A callback may draw by itself, so the backdrop has to be under it already.
        LayBackdrop();
        if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(&list, &cmd);
        continue;
      }
      // Clip edges go from display coordinates to target pixels and are rounded outwards, so
      // partly covered pixels stay in: at scale 1, 10.4 to 20.2 becomes 10 to 21, a width of 11.
      const float x0 = std::floor((cmd.ClipRect.x - origin.x) * scale.x);
      const float y0 = std::floor((cmd.ClipRect.y - origin.y) * scale.y);
      const float x1 = std::ceil((cmd.ClipRect.z - origin.x) * scale.x);
      const float y1 = std::ceil((cmd.ClipRect.w - origin.y) * scale.y);
      if (x1 <= x0 || y1 <= y0) continue;
      const SDL_Rect clip{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
      SDL_RenderSetClipRect(renderer_, &clip);
      // Kept for Fill, which cuts its rectangle to it, and for LayBackdrop, which has to restore
      // it.
      clip_ = clip;
      Draw(list, cmd);
    }
  }
  // Emptied first, so that LayBackdrop leaves clipping off. A frame with nothing but fills of the
  // whole backdrop still has it due here, and this call puts the blended colour on the target.
  clip_ = {};
  SDL_RenderSetClipRect(renderer_, nullptr);
  LayBackdrop();
  pictures_.EndFrame();
}

void DrawDataRenderer::Clear() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void DrawDataRenderer::LayBackdrop() {
  if (!backdropDue_) return;
  backdropDue_ = false;
  // The backdrop may reach beyond the current command's clip rectangle, so clipping is lifted for
  // this one fill.
  SDL_RenderSetClipRect(renderer_, nullptr);
  FillRect(backdrop_, backdropColor_);
  SDL_RenderSetClipRect(renderer_, SDL_RectEmpty(&clip_) ? nullptr : &clip_);
}

void DrawDataRenderer::FillRect(const SDL_Rect& r, SDL_Color c) {
  // Blending is the renderer's state for the triangles handed to it.
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer_, &r);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void DrawDataRenderer::Draw(const ImDrawList& list, const ImDrawCmd& cmd) {
  auto* texture = static_cast<SDL_Texture*>(cmd.GetTexID());
  const ImDrawVert* v = list.VtxBuffer.Data + cmd.VtxOffset;
  const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset;
  const auto count = static_cast<std::size_t>(cmd.ElemCount);
  pending_.clear();
  // A rectangle uses six indices, a lone triangle three. After a pair that is refused only one
  // triangle is passed, so a rectangle starting at the next one is still found. With nine indices,
  // a rectangle then a triangle, i goes 0, 6, 9 and the last three wait in pending_.
  for (std::size_t i = 0; i + 3 <= count;) {
    if (software_ && i + 6 <= count && DrawRectangle(texture, v, idx + i)) {
      i += 6;
      continue;
    }
    pending_.insert(pending_.end(), idx + i, idx + i + 3);
    i += 3;
  }
  // Pending indices count from this command's v, so they must not be carried into the next
  // command.
  Flush(texture, v);
}

bool DrawDataRenderer::DrawRectangle(SDL_Texture* texture, const ImDrawVert* v, const ImDrawIdx* idx) {
  // The interface draws a rectangle as corners top-left, top-right, bottom-right, bottom-left,
  // in the triangles (0, 1, 2) and (0, 2, 3).
  const unsigned first = idx[0];
  // Indices 4, 5, 6, 4, 6, 7 pass; any other order is left to the triangle path.
  if (idx[1] != first + 1 || idx[2] != first + 2 || idx[3] != first || idx[4] != first + 2 || idx[5] != first + 3)
    return false;
  const ImDrawVert& tl = v[first];
  const ImDrawVert& tr = v[first + 1];
  const ImDrawVert& br = v[first + 2];
  const ImDrawVert& bl = v[first + 3];
  // Exact comparison is meant: a corner that is off by a fraction makes the shape something a
  // plain copy or fill cannot show.
  const bool upright = tl.pos.y == tr.pos.y && tr.pos.x == br.pos.x && br.pos.y == bl.pos.y && bl.pos.x == tl.pos.x &&
                       tl.pos.x < br.pos.x && tl.pos.y < br.pos.y;
  const bool straight = tl.uv.y == tr.uv.y && tr.uv.x == br.uv.x && br.uv.y == bl.uv.y && bl.uv.x == tl.uv.x;
  if (!upright || !straight || tl.col != tr.col || tl.col != br.col || tl.col != bl.col) return false;
  const ImU32 c = tl.col;
  const SDL_Color tint{static_cast<Uint8>(c >> IM_COL32_R_SHIFT), static_cast<Uint8>(c >> IM_COL32_G_SHIFT),
                       static_cast<Uint8>(c >> IM_COL32_B_SHIFT), static_cast<Uint8>(c >> IM_COL32_A_SHIFT)};

  // The picture's part and the place as SDL's software renderer takes a rectangle: truncated. One
  // without a part of its texture (the interface's plain shapes sample a single white texel) is a
  // fill of its colour.
  int tw = 0, th = 0;
  // Without a texture tw and th stay 0, which leads to the fill branch below.
  if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
  SDL_Rect from{static_cast<int>(tl.uv.x * static_cast<float>(tw)), static_cast<int>(tl.uv.y * static_cast<float>(th)), 0, 0};
  // The size is measured from the truncated start, not the exact one: texels 6.5 to 22.4 give x 6
  // and width 16, where the plain difference of 15.9 would give 15. The target below is measured
  // by plain difference instead.
  from.w = static_cast<int>(br.uv.x * static_cast<float>(tw) - static_cast<float>(from.x));
  from.h = static_cast<int>(br.uv.y * static_cast<float>(th) - static_cast<float>(from.y));
  SDL_Rect to{static_cast<int>(tl.pos.x), static_cast<int>(tl.pos.y), static_cast<int>(br.pos.x - tl.pos.x),
              static_cast<int>(br.pos.y - tl.pos.y)};
  if (!texture || from.w == 0 || from.h == 0) {
    to.w = std::max(to.w, 1);
    to.h = std::max(to.h, 1);
    Flush(texture, v);
    Fill(to, tint);
    return true;
  }

  const SDL_Rect whole{0, 0, tw, th};
  // A negative size means a mirrored picture, which is refused here and drawn as triangles.
  if (from.w < 0 || from.h < 0 || !SDL_IntersectRect(&from, &whole, &from)) return false;
  // True tells Draw that the six indices are dealt with; triangles gathered earlier stay pending.
  if (to.w <= 0 || to.h <= 0 || tint.a == 0) return true;  // nothing to draw
  SDL_Texture* picture = pictures_.Get(texture, from, to.w, to.h, tint);
  if (!picture) return false;
  // Triangles gathered before this rectangle belong beneath it, so they go out first.
  Flush(texture, v);
  LayBackdrop();
  SDL_RenderCopy(renderer_, picture, nullptr, &to);
  return true;
}

void DrawDataRenderer::Fill(SDL_Rect r, SDL_Color c) {
  // Cutting r to the clip rectangle first means the comparison with the backdrop below looks at
  // what would really be painted.
  if (c.a == 0 || !SDL_IntersectRect(&r, &clip_, &r)) return;
  if (backdropDue_ && SDL_RectEquals(&r, &backdrop_)) {
    // As SDL blends a fill: each part rounded down.
    auto over = [a = c.a](Uint8 top, Uint8 under) {
      // White at alpha 128 over 100 gives 128 + 49 = 177, the 49 being 12700 / 255 rounded down.
      // Alpha 255 gives the top colour unchanged.
      return static_cast<Uint8>(top * a / 255 + under * (255 - a) / 255);
    };
    backdropColor_ = {over(c.r, backdropColor_.r), over(c.g, backdropColor_.g), over(c.b, backdropColor_.b), 255};
    return;
  }
  LayBackdrop();
  SDL_Texture* tile = c.a == 255 ? nullptr : pictures_.Solid(c);
  // Reached for opaque colours, and for translucent ones when no tile could be had.
  if (!tile) {
    FillRect(r, c);
    return;
  }
  constexpr int kTile = ScaledPictures::kTile;
  for (int y = r.y; y < r.y + r.h; y += kTile) {
    for (int x = r.x; x < r.x + r.w; x += kTile) {
      // The last column and row take just the part of the tile that is left, so the fill ends
      // exactly at r's edge and no pixel is blended twice.
      const SDL_Rect part{0, 0, std::min(kTile, r.x + r.w - x), std::min(kTile, r.y + r.h - y)};
      const SDL_Rect to{x, y, part.w, part.h};
      SDL_RenderCopy(renderer_, tile, &part, &to);
    }
  }
}

void DrawDataRenderer::Flush(SDL_Texture* texture, const ImDrawVert* v) {
  // Returning here keeps the backdrop due when there is nothing to draw, and minmax_element below
  // needs at least one index.
  if (pending_.empty()) return;
  LayBackdrop();
  const auto [low, high] = std::minmax_element(pending_.begin(), pending_.end());
  const int base = *low;
  const int vertices = *high - base + 1;
  // Indices are shifted to start at 0 so that SDL receives just the span in use: 40, 41, 43 become
  // 0, 1, 3 with four vertices from v + 40.
  for (int& i : pending_) i -= base;
  const ImDrawVert* from = v + base;
  // ImGui packs colours as R, G, B, A bytes, the layout of SDL_Color.
  SDL_RenderGeometryRaw(renderer_, texture, &from->pos.x, static_cast<int>(sizeof(ImDrawVert)),
                        reinterpret_cast<const SDL_Color*>(&from->col), static_cast<int>(sizeof(ImDrawVert)), &from->uv.x,
                        static_cast<int>(sizeof(ImDrawVert)), vertices, pending_.data(), static_cast<int>(pending_.size()),
                        static_cast<int>(sizeof(int)));
  pending_.clear();
}
