/*
 * Builds the set on the first call and returns the same one afterwards.
 */
#include "app/desktop/CodeGlyphs.h"

const GlyphSet& CodeGlyphs() {
  static const GlyphSet glyphs = [] {
    // The closing 0 keeps the array valid even for an empty list; the loop skips it.
    static constexpr char32_t kChars[] = {
#include "code_glyphs.inc"
        0};
    GlyphSet g;
    for (char32_t c : kChars)
      if (c) g.Add(c);
    return g;
  }();
  return glyphs;
}
