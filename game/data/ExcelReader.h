#pragma once
#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Data {

// Reads comma-separated tables exported from a spreadsheet into records of a registered
// ExcelRecordClass, matching the column names with the class's property names. A file's line 0 is a
// caption and is not read, line 1 names the columns, and every further line is one record keyed by
// the 32-bit integer in its second cell. The file is GB18030 text; a byte-order mark is dropped.
//
// Cells follow the usual spreadsheet export: a cell in double quotes may hold commas, line breaks
// and doubled quotes. A line ends with CR LF, CR or LF; empty lines are dropped but keep their
// numbers. Bad data ends a load with a TableError naming the file, row (line number from 1), column
// and cell.
class ExcelReader {
 public:
  static constexpr const char* tag = "ExcelReader";

  static void InitData() {}

  // The records of the table at filePath (a text asset address), by key. No value, with an error
  // logged, when className names no registered class or there is no such asset. Throws TableError
  // for bad data, engine::AssetError for a file that is there but cannot be read.
  static std::optional<std::map<std::int32_t, std::any>> LoadTable(const std::string& filePath,
                                                                   const std::string& className);

  // The cells of each line of `input`, by line number from 0; a line that is a single empty cell is
  // left out. Throws TableError (its asset left empty) for a malformed quoted cell.
  static std::map<int, std::vector<std::string>> Decode(std::string_view input);
};

}  // namespace Data
