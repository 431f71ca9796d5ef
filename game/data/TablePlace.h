#pragma once
#include <optional>
#include <string>

#include "game/data/TableError.h"

namespace Data {

// The cell of a data table that is being read right now, so that what is logged meanwhile (the
// cell functions' no-value warnings, a row left out) can be traced to its table, row, column and
// cell. A loader opens a Scope around a cell read; the content check's log sink asks Current().
class TablePlace {
 public:
  // `note` says what happened there when the place is reported after the fact ("the row is left
  // out"); empty for a cell being read.
  TablePlace(TableError::Row row, std::string column, std::optional<std::string> cell, std::string note = {});

  // A logged message placed here, in the tables' error format:
  // "Json/Town/day, row 1 (Key 1), column \"PsConsume\", cell \"-1\": <note: ><message>".
  std::string Describe(const std::string& message) const;

  // Makes a place current for its lifetime; scopes nest. A scope never spans a wait.
  class Scope {
   public:
    explicit Scope(const TablePlace& place);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

  // The innermost open place on this thread, or null.
  static const TablePlace* Current();

 private:
  TableError::Row row_;
  std::string column_;
  std::optional<std::string> cell_;
  std::string note_;
};

}  // namespace Data
