/*
 * Finds a font file, reads it whole into memory and picks one of its faces with stb_truetype. Load
 * keeps the bytes and the face's offset rather than a parsed font, so whoever needs the face, as
 * Missing does, sets it up again from these two.
 */
#include "app/desktop/FontFile.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include <stb/stb_truetype.h>

namespace {

// The face's family name when it is stored as plain ASCII in UTF-16 (big-endian), else empty.
std::string FamilyName(const stbtt_fontinfo& info) {
  // The length counts bytes, two for each character: N is stored as 0x00 0x4E. A high byte other
  // than zero gives up the whole name.
  int length = 0;
  const char* name = stbtt_GetFontNameString(&info, &length, STBTT_PLATFORM_ID_MICROSOFT, STBTT_MS_EID_UNICODE_BMP,
                                             STBTT_MS_LANG_ENGLISH, 1);
  std::string out;
  for (int i = 0; name && i + 1 < length; i += 2) {
    if (name[i] != 0) return {};
    out.push_back(name[i + 1]);
  }
  return out;
}

}  // namespace

std::filesystem::path FontFile::Choose(const std::string& option) {
  if (!option.empty()) return option;
  if (const char* env = std::getenv("GAME_FONT"); env && *env) return env;
  return kDefaultPath;
}

FontFile FontFile::Load(const std::filesystem::path& path) {
  const std::string hint = std::string("; install Debian's ") + kPackage +
                           " or name a Chinese font with --font FILE or the GAME_FONT variable";
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw std::runtime_error("the Chinese text font '" + path.string() + "' is missing" + hint);
  FontFile f;
  f.path_ = path;
  const auto size = static_cast<std::streamoff>(in.tellg());
  // A size that cannot be told comes as -1 and leaves the data empty, which ends in the exception
  // below.
  f.data_.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(f.data_.data()), static_cast<std::streamsize>(f.data_.size()));
  if (!in) f.data_.clear();

  const int faces = f.data_.empty() ? 0 : stbtt_GetNumberOfFonts(f.data_.data());
  stbtt_fontinfo info;
  bool found = false;
  for (int i = 0; i < faces; ++i) {
    const int offset = stbtt_GetFontOffsetForIndex(f.data_.data(), i);
    if (offset < 0 || !stbtt_InitFont(&info, f.data_.data(), offset)) continue;
    const std::string family = FamilyName(info);
    const bool simplified = family.size() >= 3 && family.compare(family.size() - 3, 3, " SC") == 0;
    // The first readable face is only a fallback: with families ending in JP, KR and SC, face 0 is
    // taken first and face 2 then replaces it.
    if (!found || simplified) {
      f.face_ = i;
      f.faceOffset_ = offset;
      found = true;
    }
    if (simplified) break;
  }
  if (!found) throw std::runtime_error("'" + path.string() + "' is not a font file that can be read" + hint);
  // The loop may have left info on another face or a failed one, so the chosen face is set up
  // again.
  stbtt_InitFont(&info, f.data_.data(), f.faceOffset_);
  const float perLine = stbtt_ScaleForPixelHeight(&info, 1);
  // Both scales are for a size of 1, so their quotient is line height over em: ascent 900, descent
  // -300 and 1000 units per em give 1.2.
  if (perLine > 0) f.lineHeightPerEm_ = stbtt_ScaleForMappingEmToPixels(&info, 1) / perLine;
  return f;
}

std::vector<char32_t> FontFile::Missing(const GlyphSet& glyphs) const {
  std::vector<char32_t> missing;
  stbtt_fontinfo info;
  // A face that cannot be set up draws nothing, so the whole set is returned, controls included.
  if (!stbtt_InitFont(&info, data_.data(), faceOffset_)) return {glyphs.Chars().begin(), glyphs.Chars().end()};
  for (char32_t c : glyphs.Chars()) {
    // Line breaks, tabs and other controls are layout, not glyphs.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xFEFF) continue;
    // Glyph 0 is the font's sign for a character it lacks.
    if (stbtt_FindGlyphIndex(&info, static_cast<int>(c)) == 0) missing.push_back(c);
  }
  return missing;
}
