/*
 * Turns a text into a height by counting wrapped lines, and applies the result to the owner's own
 * rectangle.
 */
#include "game/scene/TextHeightFit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Utf8.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/TextLabel.h"

namespace {

constexpr float kLineHeight = 1.4f;  // in ems
constexpr float kAsciiWidth = 0.6f;  // in ems

}  // namespace

float TextHeightFit::Estimate(std::string_view text, float width, float fontSize) {
  if (width <= 0 || fontSize <= 0) return 0;
  const std::string plain = engine::StripColorTags(text);
  const float perLine = width / fontSize;  // ems that fit on a line
  float lines = 0;
  float ems = 0;
  auto endLine = [&] {
    // At width 400 and size 40 a line holds 10 ems, so 12 full-width characters make ceil(1.2) = 2
    // lines, 112 high. An empty line still counts as one.
    lines += std::max(1.f, std::ceil(ems / perLine));
    ems = 0;
  };
  for (std::size_t at = 0; at < plain.size();) {
    if (plain[at] == '\n') {
      endLine();
      ++at;
      continue;
    }
    // At least one byte is taken, so the loop always advances.
    const std::size_t n = std::max<std::size_t>(1, engine::Utf8::CharacterAt(plain, at));
    ems += n == 1 ? kAsciiWidth : 1.f;
    at += n;
  }
  // The last line has no newline to close it.
  endLine();
  return lines * fontSize * kLineHeight;
}

void TextHeightFit::OnInterfacePass() {
  const auto* label = Owner().GetComponent<engine::TextLabel>();
  if (!label) return;
  Owner().size.y = std::max(minHeight, Estimate(label->text, Owner().size.x, label->fontSize));
}
