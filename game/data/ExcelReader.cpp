#include "game/data/ExcelReader.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "game/data/ExcelRecordClass.h"
#include "game/data/Gb18030.h"
#include "game/data/TableError.h"

namespace Data {
namespace {

// A byte-order mark in UTF-8: what a GB18030 mark (84 31 95 33) becomes once converted.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

TableError::Row RowAt(const std::string& asset, int line, std::optional<std::string> key = {}) {
  return TableError::Row{asset, static_cast<std::size_t>(line) + 1, std::move(key)};
}

// Where a byte lies: its line and its cell on that line (by the commas before it), from 0.
std::pair<int, std::size_t> LineAndCellOf(std::string_view bytes, std::size_t offset) {
  int line = 0;
  std::size_t cell = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    char c = bytes[i];
    // CR LF counts once, at its LF. Scanning the unconverted bytes works because the later bytes
    // of a GB18030 character start at 0x30, above comma, CR and LF.
    if (c == '\n' || (c == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) {
      ++line;
      cell = 0;
    } else if (c == ',') {
      ++cell;
    }
  }
  return {line, cell};
}

// The first few characters of `text`, never cutting a UTF-8 character.
std::string_view Excerpt(std::string_view text) {
  // Takes 8 bytes, then grows over UTF-8 continuation bytes: with three-byte characters the cut
  // falls inside the third, so 9 bytes are kept.
  std::size_t end = std::min<std::size_t>(text.size(), 8);
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return text.substr(0, end);
}

std::string CellNumber(std::size_t index) { return std::to_string(index + 1); }

// The file's text in UTF-8. Throws TableError at the first byte that is not GB18030 text.
std::string TextOf(const std::string& filePath, const std::string& bytes) {
  Gb18030::Result converted = Gb18030::ToUtf8(bytes);
  if (!converted.badByte) return std::move(converted.text);
  auto [line, cell] = LineAndCellOf(bytes, *converted.badByte);
  throw TableError(RowAt(filePath, line), CellNumber(cell), std::nullopt,
                   fmt::format("byte {:#04x} at offset {} is not GB18030 text",
                               static_cast<unsigned char>(bytes[*converted.badByte]), *converted.badByte));
}

// The column of each property name, checking that no property is named by two columns.
void CheckHeader(const std::string& filePath, const std::vector<std::string>& header,
                 const ExcelRecordClass& recordClass) {
  for (const auto& property : recordClass.Properties()) {
    auto first = std::find(header.begin(), header.end(), property.name);
    // A property without a column is allowed and keeps the value its new record was made with.
    // Repeated column names that match no property also pass.
    if (first == header.end()) continue;
    auto second = std::find(first + 1, header.end(), property.name);
    if (second != header.end())
      throw TableError(RowAt(filePath, 1), property.name, *second,
                       fmt::format("columns {} and {} both name the property",
                                   CellNumber(static_cast<std::size_t>(first - header.begin())),
                                   CellNumber(static_cast<std::size_t>(second - header.begin()))));
  }
}

std::string ColumnName(const std::vector<std::string>& header, std::size_t index) {
  return index < header.size() ? header[index] : CellNumber(index);
}

}  // namespace

std::map<int, std::vector<std::string>> ExcelReader::Decode(std::string_view input) {
  if (input.starts_with(kUtf8Bom)) input.remove_prefix(kUtf8Bom.size());
  std::map<int, std::vector<std::string>> lines;
  std::vector<std::string> cells;
  std::string cell;
  int line = 0;        // the line being read
  int physical = 0;    // the text line the reader is on (a quoted cell may span lines)
  auto endLine = [&] {
    cells.push_back(std::move(cell));
    cell.clear();
    // A line holding just one empty cell is left out of the map but still counted, so later lines
    // keep their numbers.
    if (!(cells.size() == 1 && cells[0].empty())) lines[line] = std::move(cells);
    cells.clear();
    ++line;
  };
  auto fail = [&](std::string reason, bool withCell) {
    // The asset stays empty because the decoder does not know the file; LoadTable fills it in.
    throw TableError(TableError::Row{{}, static_cast<std::size_t>(line) + 1, std::nullopt},
                     CellNumber(cells.size()), withCell ? std::optional(cell) : std::nullopt, std::move(reason));
  };
  std::size_t i = 0;
  const std::size_t n = input.size();
  while (i < n) {
    // At the start of a cell.
    if (input[i] == '"') {
      // Kept for the error message, since an unclosed quote swallows everything up to the end of
      // the input.
      int opened = physical;
      ++i;
      for (;;) {
        if (i >= n)
          fail(fmt::format("the quoted cell opened on text line {} is never closed", opened + 1), false);
        char c = input[i];
        if (c == '"') {
          // A doubled quote stands for one quote character, so "a""b" reads as a"b, and the cell
          // goes on.
          if (i + 1 < n && input[i + 1] == '"') {
            cell += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        if (c == '\n' || (c == '\r' && !(i + 1 < n && input[i + 1] == '\n'))) ++physical;
        cell += c;
        ++i;
      }
      if (i < n && input[i] != ',' && input[i] != '\r' && input[i] != '\n')
        fail(fmt::format("text follows the closing quote: \"{}\"", Excerpt(input.substr(i))), true);
    } else {
      // Quotes have meaning only as the first character of a cell; further in they are taken as
      // plain text.
      std::size_t end = input.find_first_of(",\r\n", i);
      if (end == std::string_view::npos) end = n;
      cell.append(input.substr(i, end - i));
      i = end;
    }
    if (i >= n) break;
    if (input[i] == ',') {
      cells.push_back(std::move(cell));
      cell.clear();
      ++i;
      // Input ending in a comma still gets its last, empty cell from the closing endLine: "a,"
      // gives two cells.
      if (i >= n) break;
      continue;
    }
    // A line end: CR LF, CR or LF.
    i += (input[i] == '\r' && i + 1 < n && input[i + 1] == '\n') ? 2 : 1;
    ++physical;
    endLine();
  }
  // Stores a last line that has no line break. After a final line break both are empty and no
  // extra line is added.
  if (!cells.empty() || !cell.empty()) endLine();
  return lines;
}

std::optional<std::map<std::int32_t, std::any>> ExcelReader::LoadTable(const std::string& filePath,
                                                                      const std::string& className) {
  const ExcelRecordClass* recordClass = ExcelRecordClass::Find(className);
  if (recordClass == nullptr) {
    engine::Log::Error("[{}] {} 类型不存在!", tag, className);
    return std::nullopt;
  }
  std::optional<std::string> bytes = engine::Assets::Current().LoadText(filePath);
  if (!bytes) {
    engine::Log::Error("[{}] {} 表不存在!", tag, filePath);
    return std::nullopt;
  }
  std::map<int, std::vector<std::string>> lines;
  try {
    lines = Decode(TextOf(filePath, *bytes));
  } catch (const TableError& e) {
    // Conversion errors already name the asset, but decoding errors do not. Their row number
    // already counts from 1, so it is passed on directly; RowAt would add one again.
    if (!e.Place().asset.empty()) throw;
    throw e.At(TableError::Row{filePath, e.Place().number, std::nullopt});
  }

  std::map<std::int32_t, std::any> records;
  std::map<std::int32_t, int> lineOfKey;
  auto firstData = lines.lower_bound(2);
  // A table without data lines is a success with no records, and its header is not checked.
  if (firstData == lines.end()) return records;
  auto headerLine = lines.find(1);
  if (headerLine == lines.end())
    throw TableError(RowAt(filePath, 1), "1", std::nullopt,
                     fmt::format("the column-name line is empty but line {} holds data", firstData->first + 1));
  const std::vector<std::string>& header = headerLine->second;
  CheckHeader(filePath, header, *recordClass);

  for (auto it = firstData; it != lines.end(); ++it) {
    const int line = it->first;
    const std::vector<std::string>& cells = it->second;
    // Read before the properties so that their errors can name the row by its key, even when that
    // key later proves invalid.
    std::optional<std::string> keyText = cells.size() > 1 ? std::optional(cells[1]) : std::nullopt;
    std::any record = recordClass->Make();
    for (const auto& property : recordClass->Properties()) {
      // CheckHeader has ensured that at most one column matches, so no setter runs twice on a
      // record.
      for (std::size_t column = 0; column < header.size(); ++column) {
        if (header[column] != property.name) continue;
        // A short line fails only when a property's column lies beyond its end; missing cells of
        // unused columns do not matter. With 4 cells and column index 5, the message names cell 6.
        if (column >= cells.size())
          throw TableError(RowAt(filePath, line, keyText), property.name, std::nullopt,
                           fmt::format("the line has {} cells, the column is cell {}", cells.size(),
                                       CellNumber(column)));
        try {
          property.set(record, cells[column]);
        } catch (const CellError& e) {
          throw TableError(RowAt(filePath, line, keyText), property.name, cells[column], e.what());
        }
      }
    }
    // The key is taken by position, whatever its column is called, and is checked only after the
    // property cells, whose errors therefore come first.
    if (!keyText)
      throw TableError(RowAt(filePath, line), ColumnName(header, 1), std::nullopt, "the line has no key cell");
    std::int32_t key = 0;
    try {
      key = ExcelCell::ToInt32(*keyText);
    } catch (const CellError& e) {
      throw TableError(RowAt(filePath, line), ColumnName(header, 1), keyText, fmt::format("the key is {}", e.what()));
    }
    // On a duplicate, emplace leaves the earlier entry in place, so it still gives the line that
    // used the key first.
    auto [used, added] = lineOfKey.emplace(key, line);
    if (!added)
      throw TableError(RowAt(filePath, line, keyText), ColumnName(header, 1), keyText,
                       fmt::format("the key is already used on line {}", used->second + 1));
    records.emplace(key, std::move(record));
  }
  return records;
}

}  // namespace Data
