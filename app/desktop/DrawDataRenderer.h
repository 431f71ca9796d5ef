#pragma once
#include <SDL.h>
#include <imgui.h>

// Sends what an interface frame drew (its triangle lists) to an SDL renderer, a window's or an
// off-screen picture's. Texture ids are SDL textures of that renderer.
class DrawDataRenderer {
 public:
  // Declares what this renderer handles to the current interface context.
  static void Install(ImGuiIO& io);
  static void Render(SDL_Renderer* renderer, const ImDrawData& data);
};
