/*
 * Gives the desktop tests their shared ground: driver variables set at start-up, one font, scratch
 * folders and colour comparison.
 */
#include "TestSupport.h"

#include <cstdlib>
#include <fstream>

namespace desktop_test {
namespace {

// Before any test touches SDL: no display and no sound card are ever needed.
const bool kDrivers = [] {
  // The final 1 overwrites a value already in the environment, so a developer's own setting cannot
  // bring in real devices.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return true;
}();

}  // namespace

SceneFont& Font() {
  (void)kDrivers;
  // Built on the first call and shared afterwards, so the glyphs are loaded once per process.
  static SceneFont font(FontFile::Load(FontFile::Choose("")), SceneFont::GameGlyphs(GAME_CONTENT_DIR));
  return font;
}

std::filesystem::path ScratchDir(const std::string& name) {
  // The process id keeps test programs running side by side apart. Within one process, asking for
  // the same name again empties the earlier folder.
  auto dir = std::filesystem::temp_directory_path() / ("desktop_test_" + std::to_string(getpid()) + "_" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// Red sits in the highest byte: 0xff8000ff becomes 255, 128, 0, 255.
Rgba Unpack(std::uint32_t rgba) {
  return {static_cast<int>(rgba >> 24), static_cast<int>((rgba >> 16) & 0xff), static_cast<int>((rgba >> 8) & 0xff),
          static_cast<int>(rgba & 0xff)};
}

bool Near(std::uint32_t rgba, Rgba e, int tolerance) {
  const Rgba c = Unpack(rgba);
  auto close = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
  return close(c.r, e.r) && close(c.g, e.g) && close(c.b, e.b) && close(c.a, e.a);
}

}  // namespace desktop_test
