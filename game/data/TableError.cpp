/*
 * Builds the message for a bad cell once, at construction, and keeps its parts beside it so that
 * the error can be rebuilt on another row.
 */
#include "game/data/TableError.h"

#include <utility>

#include <fmt/format.h>

namespace Data {
namespace {

std::string CellPart(const std::optional<std::string>& cell) {
  return cell ? fmt::format("cell \"{}\"", *cell) : std::string("no cell");
}

std::string PlacedMessage(const TableError::Row& row, const std::string& column, const std::optional<std::string>& cell,
                          const std::string& reason) {
  std::string where = fmt::format("{}, row {}", row.asset, row.number);
  // A row without a key is named by its number alone, as in "row 3".
  if (row.key) where += fmt::format(" (Key {})", *row.key);
  return fmt::format("{}, column \"{}\", {}: {}", where, column, CellPart(cell), reason);
}

}  // namespace

TableError::TableError(std::string message, bool placed, Row row, std::string column, std::optional<std::string> cell,
                       std::string reason)
    : CellError(message),
      placed_(placed),
      row_(std::move(row)),
      column_(std::move(column)),
      cell_(std::move(cell)),
      reason_(std::move(reason)) {}

// The base is initialised first, so the message is formatted before the members move the arguments
// away.
TableError::TableError(Row row, std::string column, std::optional<std::string> cell, std::string reason)
    : CellError(PlacedMessage(row, column, cell, reason)),
      placed_(true),
      row_(std::move(row)),
      column_(std::move(column)),
      cell_(std::move(cell)),
      reason_(std::move(reason)) {}

// The reason follows "is" here, so "not a number" reads well in both forms; the column is stored
// but does not appear in this message.
TableError TableError::Unplaced(std::string where, std::string column, std::optional<std::string> cell,
                                std::string reason) {
  std::string message = fmt::format("{}: {} is {}", where, cell ? fmt::format("\"{}\"", *cell) : "no value", reason);
  return TableError(std::move(message), false, Row{}, std::move(column), std::move(cell), std::move(reason));
}

// The message is composed anew from the stored parts, so the earlier `where` text is dropped.
TableError TableError::At(Row row) const { return TableError(std::move(row), column_, cell_, reason_); }

}  // namespace Data
