// Checks a screenshot: a PNG of the expected size that is not blank (more than a sliver of it
// differs from its most common colour). Usage: check_screenshot FILE WIDTH HEIGHT
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>

#include <stb/stb_image.h>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: check_screenshot FILE WIDTH HEIGHT\n";
    return 2;
  }
  int w = 0, h = 0, n = 0;
  unsigned char* pixels = stbi_load(argv[1], &w, &h, &n, 4);
  if (!pixels) {
    std::cerr << argv[1] << ": not a readable PNG\n";
    return 1;
  }
  std::map<std::uint32_t, long> counts;
  for (long i = 0; i < static_cast<long>(w) * h; ++i) {
    const unsigned char* p = pixels + i * 4;
    ++counts[(std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3]];
  }
  stbi_image_free(pixels);
  long most = 0;
  for (const auto& [colour, count] : counts) most = count > most ? count : most;
  const long total = static_cast<long>(w) * h;
  const double other = total ? static_cast<double>(total - most) / static_cast<double>(total) : 0;
  std::cout << argv[1] << ": " << w << "x" << h << ", " << counts.size() << " colours, " << other * 100
            << "% off the commonest\n";
  if (w != std::atoi(argv[2]) || h != std::atoi(argv[3])) {
    std::cerr << "expected " << argv[2] << "x" << argv[3] << "\n";
    return 1;
  }
  if (counts.size() < 16 || other < 0.01) {
    std::cerr << "the screenshot is blank\n";
    return 1;
  }
  return 0;
}
