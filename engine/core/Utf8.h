#pragma once
#include <cstddef>
#include <string_view>

namespace engine {

// Where the well-formed UTF-8 characters of a byte string are. One rule for every place that
// must tell them from stray bytes (log lines escape the rest, saved texts replace it): no stray
// continuation byte, no lead byte that can never start a character (C0, C1, F5 to FF), no
// sequence cut short, no overlong form, no surrogate, nothing above U+10FFFF.
class Utf8 {
 public:
  // The length of the character that starts at `at` (1 for ASCII), or 0 when the bytes there are
  // not one. Then `bad`, when given, is how many bytes the broken sequence covers: the lead byte
  // and the continuation bytes that still fitted it, never the byte that broke it (at least 1).
  static std::size_t CharacterAt(std::string_view text, std::size_t at, std::size_t* bad = nullptr);
};

}  // namespace engine
