/*
 * Decodes the spans into one flat glyph list, each glyph keeping its span and byte range, then
 * fills lines greedily, all within the constructor. AddLine turns each finished glyph range into
 * runs, one per span, so colours survive wrapping.
 */
#include "app/desktop/TextLayout.h"

#include <string_view>

#include "app/desktop/GlyphSet.h"

namespace {

constexpr std::u32string_view kClosing = U"，。、；：？！）》」』】〕〉”’…—,.;:?!)]}%";
constexpr std::u32string_view kOpening = U"（《「『【〔〈“‘([{";

bool Wide(char32_t c) { return c >= 0x2E80; }

// The punctuation rules come first and override the wide-character rule: no break falls between
// '好' and '，', though both are wide.
bool CanBreakBefore(char32_t previous, char32_t c) {
  if (kClosing.find(c) != std::u32string_view::npos) return false;
  if (kOpening.find(previous) != std::u32string_view::npos) return false;
  return previous == ' ' || Wide(previous) || Wide(c);
}

}  // namespace

TextLayout::TextLayout(const std::vector<engine::TextSpan>& spans, const ImFont& font, float size, float wrapWidth)
    : lineHeight_(size * kLineSpacing) {
  const float scale = size / font.FontSize;
  for (std::size_t s = 0; s < spans.size(); ++s) {
    GlyphSet::Decode(spans[s].text, [&](char32_t c, std::size_t at, std::size_t length) {
      // Control characters take no width, and code points above 0xFFFF use the fallback advance,
      // since ImWchar may hold only 16 bits.
      float advance = c < 0x20 ? 0.f : c <= 0xFFFF ? font.GetCharAdvance(static_cast<ImWchar>(c)) : font.FallbackAdvanceX;
      glyphs_.push_back({c, s, at, length, advance * scale});
    });
  }

  const std::size_t n = glyphs_.size();
  std::size_t start = 0;
  std::size_t i = 0;
  std::size_t lastBreak = 0;  // zero: no break seen on this line
  float x = 0;
  while (i < n) {
    const Glyph& g = glyphs_[i];
    if (g.c == '\n') {
      AddLine(spans, start, i);
      start = ++i;
      lastBreak = 0;
      x = 0;
      continue;
    }
    if (i > start && CanBreakBefore(glyphs_[i - 1].c, g.c)) lastBreak = i;
    // Requiring i > start keeps at least one glyph on a line, so a width narrower than a glyph
    // still moves forward.
    if (wrapWidth > 0 && i > start && x + g.advance > wrapWidth && g.c != ' ') {
      // Without a break point, a long word is split here. With advances of 10 and a wrap width of
      // 45, "ab cd" overflows at 'd' and is cut before 'c'.
      const std::size_t cut = lastBreak > start ? lastBreak : i;
      AddLine(spans, start, cut);
      start = cut;
      while (start < n && glyphs_[start].c == ' ') ++start;
      // Goes back to the new line's start, so glyphs after the cut are measured again.
      i = start;
      lastBreak = 0;
      x = 0;
      continue;
    }
    x += g.advance;
    ++i;
  }
  // Also runs with nothing left, so empty text or a final newline gives an empty line.
  AddLine(spans, start, n);
}

void TextLayout::AddLine(const std::vector<engine::TextSpan>& spans, std::size_t from, std::size_t to) {
  Line line;
  float x = 0;
  for (std::size_t i = from; i < to;) {
    std::size_t j = i;
    float width = 0;
    while (j < to && glyphs_[j].span == glyphs_[i].span) width += glyphs_[j++].advance;
    const Glyph& first = glyphs_[i];
    const Glyph& last = glyphs_[j - 1];
    const std::string& text = spans[first.span].text;
    line.runs.push_back({text.substr(first.begin, last.begin + last.length - first.begin), spans[first.span].color, x, width});
    x += width;
    i = j;
  }
  float trailing = 0;
  // Trailing spaces stay in the run's text and width; only the line's width drops them.
  for (std::size_t i = to; i > from && glyphs_[i - 1].c == ' '; --i) trailing += glyphs_[i - 1].advance;
  line.width = x - trailing;
  lines_.push_back(std::move(line));
}
