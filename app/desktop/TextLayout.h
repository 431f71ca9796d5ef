#pragma once
#include <optional>
#include <string>
#include <vector>

#include <imgui.h>

#include "engine/core/Math.h"
#include "engine/widgets/RichText.h"

// Lays a label's coloured runs out in lines: explicit line breaks, and, with a wrap width, breaks
// between words of Latin text and between any two Chinese characters, keeping closing punctuation
// ("，", "。", "）") off the start of a line and opening punctuation off its end. Widths are in
// the pixels of the font at `size`.
class TextLayout {
 public:
  struct Run {
    std::string text;
    std::optional<engine::Color> color;  // none: the label's own
    float x = 0;
    float width = 0;
  };
  struct Line {
    std::vector<Run> runs;
    float width = 0;  // without the spaces at its end
  };

  // Lines follow each other at the font's own line height.
  static constexpr float kLineSpacing = 1;

  // `size` is the interface library's font size (a line height); `wrapWidth` zero or less: no
  // wrapping.
  TextLayout(const std::vector<engine::TextSpan>& spans, const ImFont& font, float size, float wrapWidth);

  const std::vector<Line>& Lines() const { return lines_; }
  float LineHeight() const { return lineHeight_; }
  float Height() const { return lineHeight_ * static_cast<float>(lines_.size()); }

 private:
  struct Glyph {
    char32_t c;
    std::size_t span;
    std::size_t begin;
    std::size_t length;
    float advance;
  };
  void AddLine(const std::vector<engine::TextSpan>& spans, std::size_t from, std::size_t to);

  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
  float lineHeight_ = 0;
};
