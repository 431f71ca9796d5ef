#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include <imgui.h>

#include "app/desktop/FontFile.h"
#include "app/desktop/GlyphSet.h"

// The text font of the desktop front end: the Chinese font baked once, at one size, into an atlas
// that every drawing context shares. It holds every character the game can show: the content
// folder's tables and story templates, the code's own texts, and the common simplified-Chinese characters, Latin letters
// and punctuation a player may type.
class SceneFont {
 public:
  // The line height glyphs are baked at; texts of other sizes are scaled from it.
  static constexpr float kBakeSize = 64;

  // The largest content file whose characters are read; a larger one is skipped with a warning.
  static constexpr std::uintmax_t kMaxTextFile = 4u << 20;

  // The characters the atlas needs for the game running on `contentDir`: those of its tables
  // (JsonL2/ and Json/) and story templates (Plot/), every *.json file below them.
  static GlyphSet GameGlyphs(const std::filesystem::path& contentDir);

  // Bakes `glyphs` from `file`. Characters the font lacks are logged as a warning and drawn as '?'.
  // Throws std::runtime_error when the atlas cannot be built.
  SceneFont(FontFile file, const GlyphSet& glyphs);
  ~SceneFont();
  SceneFont(const SceneFont&) = delete;
  SceneFont& operator=(const SceneFont&) = delete;

  ImFontAtlas& Atlas() { return *atlas_; }
  ImFont* Font() const { return font_; }
  // The interface library's size (a line height) of a text `em` pixels to the em.
  float SizeForEm(float em) const { return em * file_.LineHeightPerEm(); }
  const FontFile& File() const { return file_; }
  // Whether the atlas holds a glyph of its own for `c` (not the '?' stand-in).
  bool Holds(char32_t c) const;
  int GlyphCount() const { return font_->Glyphs.Size; }

 private:
  FontFile file_;
  ImVector<ImWchar> ranges_;
  std::unique_ptr<ImFontAtlas> atlas_;
  ImFont* font_ = nullptr;
};
