/*
 * Lets the lead byte fix the sequence's length and the range of its second byte, then accepts
 * continuation bytes until one does not fit or the text ends. The position must lie inside the
 * text.
 */
#include "engine/core/Utf8.h"

namespace engine {

std::size_t Utf8::CharacterAt(std::string_view text, std::size_t at, std::size_t* bad) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range the second byte must be in
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  }
  // The lead byte counts as fitted: E2 82 41 breaks at the third byte, so `bad` becomes 2.
  std::size_t fitted = 1;
  for (; length != 0 && fitted < length; ++fitted) {
    if (at + fitted >= text.size()) break;
    const auto c = static_cast<unsigned char>(text[at + fitted]);
    if (fitted > 1) low = 0x80, high = 0xBF;
    if (c < low || c > high) break;
  }
  if (length != 0 && fitted == length) return length;
  if (bad != nullptr) *bad = fitted;
  return 0;
}

}  // namespace engine
