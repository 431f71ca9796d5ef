#pragma once
#include <vector>

#include <SDL.h>
#include <imgui.h>

#include "app/desktop/ScaledPictures.h"

// Sends what an interface frame drew (its triangle lists) to an SDL renderer, a window's or an
// off-screen picture's. Texture ids are SDL textures of that renderer. Each draw command is handed
// its own vertices only.
// SDL's software renderer takes upright rectangles of one colour apart from other triangles (as
// copies and fills) but scales and tints pictures anew each time and blends through slow general
// paths; for it the rectangles are drawn here the way SDL draws them fastest (see ScaledPictures):
// parts of textures as copies scaled and tinted once and kept from frame to frame, translucent
// fills by tiles. The scene's backdrop is laid only when something other than a fill covering all
// of it is drawn, such fills blended into its colour. Other triangles go to SDL in their order.
class DrawDataRenderer {
 public:
  explicit DrawDataRenderer(SDL_Renderer* renderer);
  DrawDataRenderer(const DrawDataRenderer&) = delete;
  DrawDataRenderer& operator=(const DrawDataRenderer&) = delete;

  // Declares what this renderer handles to the current interface context.
  static void Install(ImGuiIO& io);
  // Whether the renderer is SDL's software renderer.
  bool Software() const { return software_; }
  // Draws a frame: clears the target black, lays `backdrop` opaque in `color` (its alpha is not
  // used) and draws the frame's lists over it.
  void Render(const ImDrawData& data, const SDL_FRect& backdrop, SDL_Color color);
  // Lets go of what is kept of `texture`; called before it is destroyed.
  void Forget(SDL_Texture* texture) { pictures_.Forget(texture); }

 private:
  void Clear();
  // Lays the backdrop, when it is still to be laid.
  void LayBackdrop();
  void Draw(const ImDrawList& list, const ImDrawCmd& cmd);
  // Draws the two triangles at `idx` when they make an upright rectangle of one colour: a part of
  // the texture from its scaled picture, or a fill. False when they don't, or the picture can't
  // be had.
  bool DrawRectangle(SDL_Texture* texture, const ImDrawVert* v, const ImDrawIdx* idx);
  // Fills `r` (within the command's clip rectangle) in `c`: opaque at once, translucent by tiles.
  void Fill(SDL_Rect r, SDL_Color c);
  // SDL's own fill, blended unless opaque.
  void FillRect(const SDL_Rect& r, SDL_Color c);
  // Hands the triangles gathered so far to SDL.
  void Flush(SDL_Texture* texture, const ImDrawVert* v);

  SDL_Renderer* renderer_;
  bool software_ = false;
  ScaledPictures pictures_;
  std::vector<int> pending_;
  SDL_Rect clip_{};  // the command's
  SDL_Rect backdrop_{};
  SDL_Color backdropColor_{};
  bool backdropDue_ = false;
};
