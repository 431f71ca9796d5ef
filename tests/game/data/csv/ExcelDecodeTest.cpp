/*
 * Checks how table text is cut into lines and cells, and how broken quotes are reported. The
 * result maps line numbers, counted from 0, to cells; an empty line has no entry but still uses up
 * a number. Errors count lines and cells from 1.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/ExcelReader.h"
#include "game/data/TableError.h"

namespace {

using Data::ExcelReader;
using Lines = std::map<int, std::vector<std::string>>;

struct DecodeCase {
  const char* name;
  std::string input;
  Lines lines;
};

TEST(ExcelDecode, SplitsLinesAndCells) {
  // One literal is split before its "b" because b is a hex digit and would be read as part of the
  // escape.
  const std::vector<DecodeCase> cases = {
      {"CR LF", "a,b\r\nc,d\r\n", {{0, {"a", "b"}}, {1, {"c", "d"}}}},
      {"bare CR", "a,b\rc,d", {{0, {"a", "b"}}, {1, {"c", "d"}}}},
      {"bare LF", "a,b\nc,d\n", {{0, {"a", "b"}}, {1, {"c", "d"}}}},
      {"mixed ends", "a\r\nb\rc\nd", {{0, {"a"}}, {1, {"b"}}, {2, {"c"}}, {3, {"d"}}}},
      {"empty lines keep the numbers", "a\r\n\r\n\r\nb\r\n", {{0, {"a"}}, {3, {"b"}}}},
      {"empty cells", ",x,,\r\n", {{0, {"", "x", "", ""}}}},
      {"a line of commas is kept", ",\r\n", {{0, {"", ""}}}},
      {"no final line end", "a,", {{0, {"a", ""}}}},
      {"empty text", "", {}},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBFId,Key\r\n", {{0, {"Id", "Key"}}}},
      {"a mark later is text", "a\r\n\xEF\xBB\xBF" "b", {{0, {"a"}}, {1, {"\xEF\xBB\xBF" "b"}}}},
      {"quoted commas", "\"1,5\",x\r\n", {{0, {"1,5", "x"}}}},
      {"doubled quotes", "\"say \"\"hi\"\"\",\"\"\r\n", {{0, {"say \"hi\"", ""}}}},
      {"quoted line break stays in the cell", "\"a\r\nb\",c\r\nd\r\n", {{0, {"a\r\nb", "c"}}, {1, {"d"}}}},
      {"a quote inside a cell is text", "5\"x,y\r\n", {{0, {"5\"x", "y"}}}},
      {"Chinese text", "名字,说明\r\n", {{0, {"名字", "说明"}}}},
  };
  for (const auto& c : cases) EXPECT_EQ(ExcelReader::Decode(c.input), c.lines) << c.name;
}

struct MalformedCase {
  const char* name;
  std::string input;
  // Counts from 1 and includes empty lines: x,y after one empty line is row 3.
  std::size_t row;
  std::string column;
  std::string reasonPart;
};

// An unclosed quote is reported where it opened, not at the end of the text where it is noticed.
// The excerpt "1234567名" is 10 bytes long, and the next character is left out whole instead of
// being cut.
TEST(ExcelDecode, MalformedQuotesNameTheLineAndCell) {
  const std::vector<MalformedCase> cases = {
      {"never closed", "a,b\r\nc,\"open\r\nmore\r\n", 2, "2", "opened on text line 2 is never closed"},
      {"text after the closing quote", "a\r\n\r\nx,y,\"q\"z,w\r\n", 3, "3", "text follows the closing quote: \"z,w"},
      {"an excerpt keeps whole characters", "\"q\"1234567名字\r\n", 1, "1", "quote: \"1234567名\""},
  };
  for (const auto& c : cases) {
    try {
      ExcelReader::Decode(c.input);
      // Reached only when Decode returns without throwing, which would otherwise pass unnoticed.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const Data::TableError& e) {
      EXPECT_EQ(e.Place().number, c.row) << c.name;
      EXPECT_EQ(e.Column(), c.column) << c.name;
      EXPECT_NE(e.Reason().find(c.reasonPart), std::string::npos) << c.name << ": " << e.what();
    }
  }
}

}  // namespace
