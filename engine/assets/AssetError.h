#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A text asset that is there but cannot be read as one: a folder or something else that is not a
// plain file, a loop of links, a link to nothing, a file the process may not read, or two files
// for one address. The message names the file (or both files) and what is wrong.
class AssetError : public std::runtime_error {
 public:
  explicit AssetError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
