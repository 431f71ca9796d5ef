/*
 * Collects the characters the game may show and bakes them once into a shared glyph atlas.
 * GameGlyphs gathers printable ASCII, the code's own characters and those of the content folder's
 * texts. The constructor takes such a set, logs what the font lacks, adds the common simplified
 * Chinese ranges and builds the atlas. After that Holds only looks up the baked result.
 */
#include "app/desktop/SceneFont.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "app/desktop/CodeGlyphs.h"
#include "engine/log/Log.h"

GlyphSet SceneFont::GameGlyphs(const std::filesystem::path& contentDir) {
  GlyphSet glyphs;
  glyphs.AddRange(0x20, 0x7E);
  glyphs.AddAll(CodeGlyphs());
  // Only the files that hold the game's texts: the tables and the story templates.
  for (const char* folder : {"JsonL2", "Json", "Plot"}) {
    for (const auto& skipped : glyphs.AddTextFiles(contentDir / folder, ".json", kMaxTextFile))
      engine::Log::Warning("the text file '{}' is larger than {} MiB: its characters are left out of the font",
                           skipped.string(), kMaxTextFile >> 20);
  }
  return glyphs;
}

SceneFont::SceneFont(FontFile file, const GlyphSet& glyphs)
    : file_(std::move(file)), atlas_(std::make_unique<ImFontAtlas>()) {
  std::string missing;
  int missingCount = 0;
  for (char32_t c : file_.Missing(glyphs)) {
    // The count goes on past 20 while the list stops: 25 missing characters are logged as 25, with
    // 20 codes and " ...".
    if (++missingCount <= 20) missing += fmt::format(" U+{:04X}", static_cast<unsigned>(c));
  }
  if (missingCount > 0)
    engine::Log::Warning("the font '{}' has no glyph for {} characters:{}{}", file_.Path().string(), missingCount,
                         missing, missingCount > 20 ? " ..." : "");

  ImFontGlyphRangesBuilder builder;
  builder.AddRanges(atlas_->GetGlyphRangesChineseSimplifiedCommon());
  for (char32_t c : glyphs.Chars()) {
    // The atlas holds the basic multilingual plane only; nothing the game shows lies beyond it.
    if (c >= 0x20 && c <= 0xFFFF) builder.AddChar(static_cast<ImWchar>(c));
  }
  // The ranges live in a member because the atlas keeps only a pointer to them until it is built.
  builder.BuildRanges(&ranges_);

  atlas_->Flags |= ImFontAtlasFlags_NoMouseCursors;
  ImFontConfig config;
  config.FontNo = file_.FaceIndex();
  // The font bytes stay with file_; an owning atlas would free them itself.
  config.FontDataOwnedByAtlas = false;
  config.OversampleH = 1;
  config.OversampleV = 1;
  auto* data = const_cast<unsigned char*>(file_.Data().data());
  font_ = atlas_->AddFontFromMemoryTTF(data, static_cast<int>(file_.Data().size()), kBakeSize, &config, ranges_.Data);
  if (!font_ || !atlas_->Build())
    throw std::runtime_error("the glyphs of '" + file_.Path().string() + "' could not be baked");
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  atlas_->GetTexDataAsRGBA32(&pixels, &w, &h);
  // The baked pixels are all that is needed from now on.
  atlas_->ClearInputData();
}

SceneFont::~SceneFont() = default;

bool SceneFont::Holds(char32_t c) const {
  // The range test comes first: where ImWchar has 16 bits, the cast would turn U+10041 into
  // U+0041.
  return c <= 0xFFFF && font_->FindGlyphNoFallback(static_cast<ImWchar>(c)) != nullptr;
}
