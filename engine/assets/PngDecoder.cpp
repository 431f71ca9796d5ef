/*
 * Turns a PNG file into a Sprite through stb_image, whose implementation is compiled here with its
 * PNG reader alone; a failed read is logged and gives null.
 */
#include "engine/assets/PngDecoder.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include "engine/log/Log.h"

namespace engine {

std::shared_ptr<const Sprite> DecodePng(const std::filesystem::path& file, const std::string& path) {
  int w = 0, h = 0, channels = 0;
  // The 4 asks for RGBA whatever channels the file has, which is why the copy below counts four
  // bytes a pixel.
  unsigned char* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
  if (!data) {
    Log::Warning("picture '{}' could not be read: {}", file.string(), stbi_failure_reason());
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->path = path;
  sprite->width = w;
  sprite->height = h;
  // Widened before multiplying, as the byte count of a large picture can exceed int.
  sprite->pixels.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(data);
  return sprite;
}

}  // namespace engine
