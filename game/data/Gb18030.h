#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Data {

// Text in the GB18030 encoding (what spreadsheets on Chinese systems export) turned into UTF-8.
class Gb18030 {
 public:
  struct Result {
    std::string text;                   // the UTF-8 text; empty when badByte has a value
    std::optional<std::size_t> badByte;  // offset of the first byte that is not GB18030 text
  };
  static Result ToUtf8(std::string_view bytes);
};

}  // namespace Data
