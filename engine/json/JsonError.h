#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A JSON text that does not parse, or a value that does not convert to what was asked. The message
// names the asset and, where known, the row and property, the line and column.
class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
