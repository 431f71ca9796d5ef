#pragma once
#include <functional>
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

// A piece of a text as the tag reader sees it: literal text, or a well-formed tag that opens or
// closes a colour. `bytes` is the piece as it stands in the text.
struct RichTextPiece {
  enum class Kind { Text, Open, Close };
  Kind kind = Kind::Text;
  std::string_view bytes;
  Color color;  // of an opening tag
};

// Calls `visit` for every piece of `text` in order. A closing tag with no tag open is text.
void VisitColorTags(std::string_view text, const std::function<void(const RichTextPiece&)>& visit);

// A colour name ("green", case ignored) or "#rrggbb" / "#rrggbbaa".
std::optional<Color> ParseColorValue(std::string_view value);

// The text cut into runs of one colour, tags removed; neighbouring runs of one colour are joined
// and empty runs left out.
std::vector<TextSpan> ParseColorTags(std::string_view text);

// The text without its colour tags.
std::string StripColorTags(std::string_view text);

}  // namespace engine
