#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Parses a JSON text into the library's document through a builder of our own, so that every
// failure, a syntax error or a number out of range alike, is told with its place, and nesting is
// bounded (nothing downstream recurses without limit). A property named twice keeps its first
// place and takes the later value. The data tables and the platform's files both read through it.
class JsonText {
 public:
  static constexpr int kMaxDepth = 256;

  struct Failure {
    std::size_t line = 1;    // from 1
    std::size_t column = 1;  // from 1, in characters, so that Chinese text reads right
    std::string reason;      // the library's words, without its prefix and position; may quote the text
    bool tooDeep = false;    // nested deeper than kMaxDepth (line, column and reason then unset)
  };

  // Whether the text parsed; `out` then holds it, else `failure` says why.
  static bool Parse(std::string_view text, nlohmann::json& out, Failure& failure);
  static bool Parse(std::string_view text, nlohmann::ordered_json& out, Failure& failure);
};

}  // namespace engine
