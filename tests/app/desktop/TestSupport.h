#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/desktop/SceneFont.h"

// What the desktop tests share: SDL's dummy video and audio drivers (no display, no sound card),
// one font atlas built once from the game's glyph set, and scratch folders.
namespace desktop_test {

SceneFont& Font();
// A fresh empty folder under the system's temporary folder.
std::filesystem::path ScratchDir(const std::string& name);
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

struct Rgba {
  int r, g, b, a;
};
Rgba Unpack(std::uint32_t rgba);
// Whether two colours are alike within `tolerance` per channel.
bool Near(std::uint32_t rgba, Rgba expected, int tolerance = 6);

}  // namespace desktop_test
