#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/JsonError.h"
#include "engine/json/JsonValue.h"
#include "game/data/CellError.h"
#include "game/data/TableError.h"
#include "game/data/TablePlace.h"

namespace Data {

// One row object of a data table, as a loader reads it: its cells by column name, converted the
// way the tables write them, and every failure turned into a TableError that names the table's
// asset, this row (position and Key), the column and the cell's text. The row lives as long as
// the table file it came from.
class TableRow {
 public:
  TableRow(engine::JsonValue row, const std::string& asset, std::size_t number);

  const engine::JsonValue& Json() const { return row_; }
  // The row's position in the file, from 1.
  std::size_t Number() const { return number_; }
  // Where this row is, for errors: the asset, the position and the text of its Key column.
  TableError::Row Place() const;

  // The cell itself (absent when the row has no such column).
  engine::JsonValue Cell(std::string_view column) const { return row_.Get(column); }
  // The cell's text: a string's characters, a number's decimal text; no value for an absent cell or
  // a JSON null. An object or an array fails.
  std::optional<std::string> Text(std::string_view column) const;
  // The text, or the empty text for an absent cell or a JSON null.
  std::string TextOrEmpty(std::string_view column) const;
  // A 32-bit integer (an integer number, a whole-valued float or a text holding one); anything
  // else, an absent cell included, fails.
  int Int(std::string_view column) const;
  // A number, or a text holding one; anything else fails.
  double Double(std::string_view column) const;
  float Float(std::string_view column) const;

  // Runs a cell function on the column's text. Whatever the function throws about the cell
  // (CellError, engine::JsonError) comes out as a TableError for this cell; what it logs meanwhile
  // (the no-value warnings) can be traced to the cell through TablePlace.
  template <class F>
  auto Read(std::string_view column, F&& cellFunction) const {
    std::optional<std::string> text = Text(column);
    TablePlace place(Place(), std::string(column), text);
    TablePlace::Scope scope(place);
    try {
      return std::forward<F>(cellFunction)(text);
    } catch (const TableError& e) {
      if (e.Placed()) throw;
      throw e.At(Place());
    } catch (const CellError& e) {
      Fail(column, text, CellReason(e.what(), text));
    } catch (const engine::JsonError& e) {
      Fail(column, text, e.what());
    }
  }
  // Runs a function that reads the whole row object; the unplaced TableError it throws is placed
  // on this row.
  template <class F>
  auto ReadRow(F&& rowFunction) const {
    try {
      return std::forward<F>(rowFunction)(row_);
    } catch (const TableError& e) {
      if (e.Placed()) throw;
      throw e.At(Place());
    }
  }

  // Adds the row's record to a table under its key; a key already there fails, naming the column
  // the key came from.
  template <class Map, class K, class V>
  void AddTo(Map& table, const K& key, V&& record, std::string_view column = "Key") const {
    if (!table.TryAdd(key, std::forward<V>(record))) Fail(column, ShownText(column), "the key is already in the table");
  }

  [[noreturn]] void Fail(std::string_view column, std::optional<std::string> cell, std::string reason) const;
  // The cell's text as a message shows it; never fails (an object or array is shown as JSON).
  std::optional<std::string> ShownText(std::string_view column) const;

 private:
  // A cell function's message without its own quote of the cell, which the error shows anyway.
  static std::string CellReason(std::string message, const std::optional<std::string>& cell);

  engine::JsonValue row_;
  const std::string* asset_;
  std::size_t number_;
};

}  // namespace Data
