#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "game/data/CellError.h"

namespace Data {

// A cell of a data table that does not hold what its column expects, or a row that cannot be
// added. It names the table's asset, the row (its position from 1 and its Key when it has one),
// the column and the cell's text, so whoever fixes the table finds the cell at once:
//
//   JsonL2/goods/equip, row 3 (Key 1002), column "Price", cell "3|x": "x" is not a 32-bit integer
//
// A function that reads a whole row object knows the column but not the table's row key; it
// throws an unplaced error, which the loader reading that row turns into a placed one (At).
class TableError : public CellError {
 public:
  struct Row {
    std::string asset;
    std::size_t number = 0;  // from 1
    std::optional<std::string> key;
  };

  TableError(Row row, std::string column, std::optional<std::string> cell, std::string reason);
  // An error whose row is only known as `where` (the JSON reader's description of the value).
  static TableError Unplaced(std::string where, std::string column, std::optional<std::string> cell,
                             std::string reason);

  // The same error on a known row.
  TableError At(Row row) const;

  bool Placed() const { return placed_; }
  const Row& Place() const { return row_; }
  const std::string& Column() const { return column_; }
  // The cell's text; no value for an absent cell or a JSON null.
  const std::optional<std::string>& Cell() const { return cell_; }
  const std::string& Reason() const { return reason_; }

 private:
  TableError(std::string message, bool placed, Row row, std::string column, std::optional<std::string> cell,
             std::string reason);
  bool placed_;
  Row row_;
  std::string column_;
  std::optional<std::string> cell_;
  std::string reason_;
};

}  // namespace Data
