#pragma once
#include <stdexcept>
#include <string>

namespace Data {

// A table cell that does not hold what its column expects. The message quotes the cell; the
// loader that catches it adds the table, row and column.
class CellError : public std::runtime_error {
 public:
  explicit CellError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Data
