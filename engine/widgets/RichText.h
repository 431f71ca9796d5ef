#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Colour tags in label texts: <color=green>…</color>, <color="green">…</color>, <color=#rrggbb>…
// and <color=#rrggbbaa>…. Tags nest; a tag left open colours the rest of the text. Anything that
// is not a well-formed colour tag (an unknown colour, a closing tag with nothing open) is text.

// A run of text drawn in one colour; no colour means the label's own.
struct TextSpan {
  std::string text;
  std::optional<Color> color;
  friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// One colour tag found at the start of a text: its length in bytes and, for an opening tag, its
// colour.
struct ColorTag {
  std::size_t length = 0;
  bool closing = false;
  Color color;
};

// The colour tag that `text` starts with, if it starts with one. A closing tag is reported
// whether or not a tag is open; callers that track nesting decide.
std::optional<ColorTag> MatchColorTag(std::string_view text);

// A colour name ("green", case ignored) or "#rrggbb" / "#rrggbbaa".
std::optional<Color> ParseColorValue(std::string_view value);

// The text cut into runs of one colour, tags removed; neighbouring runs of one colour are joined
// and empty runs left out.
std::vector<TextSpan> ParseColorTags(std::string_view text);

// The text without its colour tags.
std::string StripColorTags(std::string_view text);

}  // namespace engine
