#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"

namespace engine {

// Reads a PNG file into a sprite; no sprite (null) when the file is not a readable picture.
std::shared_ptr<const Sprite> DecodePng(const std::filesystem::path& file, const std::string& path);

}  // namespace engine
