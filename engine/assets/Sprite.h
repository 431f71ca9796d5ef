#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A picture loaded from the content folder: its path, its size and its pixels (RGBA, row by row).
struct Sprite {
  std::string path;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

}  // namespace engine
