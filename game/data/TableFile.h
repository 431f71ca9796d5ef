#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/json/JsonDocument.h"
#include "game/data/TableRow.h"

namespace Data {

// One data table as its loader sees it: the JSON array of row objects behind an asset address,
// read from the running game's assets. Opening a table that is not there logs the tables' common
// line "[{0}] {1} 表不存在!" with the reader's tag and the address; something there that cannot be
// read (a folder, a loop of links, a file without extension beside the .json one) throws
// engine::AssetError saying what it is; a text that is not a JSON array throws engine::JsonError
// naming the asset and the place.
class TableFile {
 public:
  // The table at `address`, or no value (and the error line) when there is no such asset.
  static std::optional<TableFile> Open(std::string_view tag, const std::string& address);
  // A table from a text at hand.
  static TableFile Parse(std::string_view text, std::string address);

  const std::string& Address() const { return doc_.Asset(); }
  std::size_t RowCount() const { return doc_.RowCount(); }
  // The row at a position (from 0); throws engine::JsonError when that element is not an object.
  TableRow Row(std::size_t index) const { return TableRow(doc_.Row(index), doc_.Asset(), index + 1); }

  // Opens the table and hands every row to `perRow`, in file order; false when the table is
  // missing. A `perRow` that answers bool stops the walk by answering false.
  template <class PerRow>
  static bool EachRow(std::string_view tag, const std::string& address, PerRow&& perRow) {
    std::optional<TableFile> file = Open(tag, address);
    if (!file) return false;
    for (std::size_t i = 0; i < file->RowCount(); ++i) {
      TableRow row = file->Row(i);
      if constexpr (std::is_same_v<decltype(perRow(row)), bool>) {
        if (!perRow(row)) break;
      } else {
        perRow(row);
      }
    }
    return true;
  }

 private:
  explicit TableFile(engine::JsonDocument doc) : doc_(std::move(doc)) {}
  engine::JsonDocument doc_;
};

}  // namespace Data
