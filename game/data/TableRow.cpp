/*
 * Converts the cells of one row to text, integers and floating-point numbers, and turns a failed
 * conversion into a TableError. The converters fetch their cell through Cell, and their failures
 * meet in Fail, which adds the row's Place. Number failures quote the cell through ShownText,
 * since Text can itself fail on an object or array and would hide the real reason.
 */
#include "game/data/TableRow.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace Data {

// Only the address of asset is kept, so that string must outlive the row.
TableRow::TableRow(engine::JsonValue row, const std::string& asset, std::size_t number)
    : row_(std::move(row)), asset_(&asset), number_(number) {}

// Text would not do here: on a Key holding an object it calls Fail, which calls Place again,
// without end.
TableError::Row TableRow::Place() const { return {*asset_, number_, ShownText("Key")}; }

std::optional<std::string> TableRow::ShownText(std::string_view column) const {
  engine::JsonValue cell = Cell(column);
  if (cell.IsObject() || cell.IsArray()) return cell.Dump();
  return cell.ToText();
}

std::optional<std::string> TableRow::Text(std::string_view column) const {
  engine::JsonValue cell = Cell(column);
  if (cell.IsObject() || cell.IsArray()) Fail(column, cell.Dump(), "an object or array has no text");
  return cell.ToText();
}

std::string TableRow::TextOrEmpty(std::string_view column) const { return Text(column).value_or(std::string()); }

int TableRow::Int(std::string_view column) const {
  engine::JsonValue cell = Cell(column);
  try {
    return cell.ToInt();
  } catch (const engine::JsonError&) {
    Fail(column, ShownText(column), "not a 32-bit integer");
  }
}

double TableRow::Double(std::string_view column) const {
  engine::JsonValue cell = Cell(column);
  try {
    return cell.ToDouble();
  } catch (const engine::JsonError&) {
    Fail(column, ShownText(column), "not a number");
  }
}

float TableRow::Float(std::string_view column) const {
  double value = Double(column);
  // Checked before narrowing, because converting an out-of-range double to float is undefined:
  // 3e38 passes, 1e39 fails.
  if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
    Fail(column, ShownText(column), "out of the single-precision range");
  return static_cast<float>(value);
}

void TableRow::Fail(std::string_view column, std::optional<std::string> cell, std::string reason) const {
  throw TableError(Place(), std::string(column), std::move(cell), std::move(reason));
}

std::string TableRow::CellReason(std::string message, const std::optional<std::string>& cell) {
  if (cell) {
    std::string quote = fmt::format("cell \"{}\": ", *cell);
    // Only a quote at the very start is cut: for cell 7, 'cell "7": bad id' becomes 'bad id'.
    if (message.rfind(quote, 0) == 0) message.erase(0, quote.size());
  }
  return message;
}

}  // namespace Data
