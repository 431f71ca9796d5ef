#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/desktop/GlyphSet.h"

// The font file every text of the game is drawn with: a Chinese font, found by a setting. In a font
// collection the simplified-Chinese face is chosen (the first face when none is marked so).
class FontFile {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
  static constexpr const char* kPackage = "fonts-noto-cjk";

  // The font's path: `option` (the --font option) when given, else the GAME_FONT environment
  // variable, else Debian's Noto Sans CJK.
  static std::filesystem::path Choose(const std::string& option);
  // Reads the font; throws std::runtime_error naming the path and the package when it is missing
  // or is not a font.
  static FontFile Load(const std::filesystem::path& path);

  const std::filesystem::path& Path() const { return path_; }
  const std::vector<unsigned char>& Data() const { return data_; }
  int FaceIndex() const { return face_; }
  // The face's line height (ascent to descent) in ems. Sizes in the scene are ems, as on a phone;
  // the interface library sizes fonts by their line height.
  float LineHeightPerEm() const { return lineHeightPerEm_; }
  // The characters of `glyphs` that the face cannot draw (spaces and control characters aside).
  std::vector<char32_t> Missing(const GlyphSet& glyphs) const;

 private:
  FontFile() = default;
  std::filesystem::path path_;
  std::vector<unsigned char> data_;
  int face_ = 0;
  int faceOffset_ = 0;
  float lineHeightPerEm_ = 1;
};
