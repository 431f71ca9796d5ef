#include "app/desktop/DrawDataRenderer.h"

#include <cmath>

void DrawDataRenderer::Install(ImGuiIO& io) {
  io.BackendRendererName = "game_sdl_geometry";
  // Large lists are split by vertex offset, so 16-bit indices never run out.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
}

void DrawDataRenderer::Render(SDL_Renderer* renderer, const ImDrawData& data) {
  const ImVec2 origin = data.DisplayPos;
  const ImVec2 scale = data.FramebufferScale;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback) {
        if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(&list, &cmd);
        continue;
      }
      const float x0 = std::floor((cmd.ClipRect.x - origin.x) * scale.x);
      const float y0 = std::floor((cmd.ClipRect.y - origin.y) * scale.y);
      const float x1 = std::ceil((cmd.ClipRect.z - origin.x) * scale.x);
      const float y1 = std::ceil((cmd.ClipRect.w - origin.y) * scale.y);
      if (x1 <= x0 || y1 <= y0) continue;
      const SDL_Rect clip{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
      SDL_RenderSetClipRect(renderer, &clip);

      const ImDrawVert* v = list.VtxBuffer.Data + cmd.VtxOffset;
      const int vertices = list.VtxBuffer.Size - static_cast<int>(cmd.VtxOffset);
      // ImGui packs colours as R, G, B, A bytes, the layout of SDL_Color.
      SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture*>(cmd.GetTexID()), &v->pos.x,
                            static_cast<int>(sizeof(ImDrawVert)), reinterpret_cast<const SDL_Color*>(&v->col),
                            static_cast<int>(sizeof(ImDrawVert)), &v->uv.x, static_cast<int>(sizeof(ImDrawVert)),
                            vertices, list.IdxBuffer.Data + cmd.IdxOffset, static_cast<int>(cmd.ElemCount),
                            static_cast<int>(sizeof(ImDrawIdx)));
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}
