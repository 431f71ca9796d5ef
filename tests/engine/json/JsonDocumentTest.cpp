/*
 * Checks the JSON table reader from parsing through rows and values to typed conversions. A
 * document is parsed from an array text plus an asset name, rows are taken by index or iteration,
 * and values are looked up by property name. The asset name travels with the document so that
 * errors can say where they arose. Malformed text fails in the parse itself, while a row or value
 * of the wrong kind fails when it is read.
 */
#include "engine/json/JsonDocument.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/json/JsonError.h"

namespace {

using engine::JsonDocument;
using engine::JsonError;
using ::testing::HasSubstr;

// Returns the message of the parse failure, or "no error" when the text is accepted, so a missing
// exception shows up as a plain mismatch in the caller's check.
std::string ParseErrorOf(const std::string& text) {
  try {
    JsonDocument::ParseArray(text, "JsonL2/goods/equip");
  } catch (const JsonError& e) {
    return e.what();
  }
  return "no error";
}

TEST(JsonDocument, RowsAndPropertiesKeepFileOrder) {
  auto doc = JsonDocument::ParseArray(R"([{"Key": 2, "Name": "剑", "AP": 5, "HP": 1}, {"Key": 1}])", "t");
  ASSERT_EQ(doc.RowCount(), 2u);
  std::vector<int> keys;
  for (auto row : doc) keys.push_back(row["Key"].ToInt());
  // The keys come back as 2, 1, so rows are neither sorted nor indexed by their Key.
  EXPECT_EQ(keys, (std::vector<int>{2, 1}));

  std::vector<std::string> names;
  for (const auto& p : doc.Row(0).Properties()) names.emplace_back(p.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Key", "Name", "AP", "HP"}));
  EXPECT_EQ(doc.Row(0)["Name"].ToText(), "剑");
  // A property the row lacks can still be looked up: it gives an absent value with no text, not an
  // exception.
  EXPECT_TRUE(doc.Row(1)["Name"].IsAbsent());
  EXPECT_EQ(doc.Row(1)["Name"].ToText(), std::nullopt);
  EXPECT_EQ(doc.Row(1).Dump(), R"({"Key":1})");

  // A name given twice keeps its first place and takes the later value.
  auto twice = JsonDocument::ParseArray(R"([{"a": 1, "b": 2, "a": 3}])", "t");
  EXPECT_EQ(twice.Row(0).Dump(), R"({"a":3,"b":2})");
}

TEST(JsonDocument, TokenKindsAndText) {
  auto doc = JsonDocument::ParseArray(
      R"([{"i": 5, "f": 3.0, "h": 0.5, "s": "x", "n": null, "b": true, "big": 1e2, "neg": -7, "o": {}, "a": []}])",
      "t");
  auto row = doc.Row(0);
  // The kind follows how the number is written, not its value: 3.0 and 1e2 are floats although
  // their texts are "3" and "100". A missing property is not null, yet like null it has no text.
  struct Case {
    const char* name;
    bool integer, isFloat, null;
    std::optional<std::string> text;
  } cases[] = {
      {"i", true, false, false, "5"},      {"f", false, true, false, "3"},  {"h", false, true, false, "0.5"},
      {"s", false, false, false, "x"},     {"n", false, false, true, {}},   {"b", false, false, false, "true"},
      {"big", false, true, false, "100"},  {"neg", true, false, false, "-7"}, {"missing", false, false, false, {}},
  };
  for (const auto& c : cases) {
    auto v = row[c.name];
    EXPECT_EQ(v.IsInteger(), c.integer) << c.name;
    EXPECT_EQ(v.IsFloat(), c.isFloat) << c.name;
    EXPECT_EQ(v.IsNull(), c.null) << c.name;
    EXPECT_EQ(v.ToText(), c.text) << c.name;
  }
  // Objects and arrays have no text form, so asking for one throws instead of returning an empty
  // optional.
  EXPECT_THROW(row["o"].ToText(), JsonError);
  EXPECT_THROW(row["a"].ToText(), JsonError);
}

TEST(JsonDocument, NumberConversions) {
  auto doc = JsonDocument::ParseArray(
      R"([{"i": 5, "f": 3.0, "h": 2.5, "s": " 12 ", "d": "0.25", "w": "abc", "n": null, "huge": 3000000000,
           "fl": 1e300}])",
      "JsonL2/goods/guwu");
  auto row = doc.Row(0);
  EXPECT_EQ(row["i"].ToInt(), 5);
  // A float converts to an integer when it has no fraction, and a string when it holds a number,
  // even with blanks around it as in " 12 ".
  EXPECT_EQ(row["f"].ToInt(), 3);
  EXPECT_EQ(row["s"].ToInt(), 12);
  EXPECT_DOUBLE_EQ(row["h"].ToDouble(), 2.5);
  EXPECT_DOUBLE_EQ(row["d"].ToDouble(), 0.25);
  EXPECT_FLOAT_EQ(row["h"].ToFloat(), 2.5f);
  EXPECT_DOUBLE_EQ(row["i"].ToDouble(), 5.0);

  // Each failure names the asset, the row counted from 1, the property and the offending value.
  // 3000000000 is refused because the largest 32-bit integer is 2147483647; null and a missing
  // value do not fall back to zero.
  struct Bad {
    const char* name;
    bool asInt;
    const char* message;
  } bad[] = {
      {"h", true, "JsonL2/goods/guwu, row 1, \"h\": 2.5 is not a 32-bit integer"},
      {"w", true, "JsonL2/goods/guwu, row 1, \"w\": \"abc\" is not a 32-bit integer"},
      {"huge", true, "JsonL2/goods/guwu, row 1, \"huge\": 3000000000 is not a 32-bit integer"},
      {"n", true, "JsonL2/goods/guwu, row 1, \"n\": null is not a 32-bit integer"},
      {"missing", true, "JsonL2/goods/guwu, row 1, \"missing\": no value is not a 32-bit integer"},
      {"w", false, "JsonL2/goods/guwu, row 1, \"w\": \"abc\" is not a number"},
      {"n", false, "JsonL2/goods/guwu, row 1, \"n\": null is not a number"},
  };
  for (const auto& b : bad) {
    try {
      if (b.asInt)
        row[b.name].ToInt();
      else
        row[b.name].ToDouble();
      ADD_FAILURE() << b.name << " converted";
    } catch (const JsonError& e) {
      EXPECT_EQ(std::string(e.what()), b.message);
    }
  }
  // 1e300 fits a double but lies far above the largest float, about 3.4e38, so the narrowing
  // throws instead of giving infinity.
  EXPECT_THROW(row["fl"].ToFloat(), JsonError);
}

TEST(JsonDocument, ParseErrorsNameAssetLineAndColumn) {
  // The comma is at column 12; the error is placed at the closing brace after it, column 13.
  EXPECT_THAT(ParseErrorOf("[\n  {\"Key\": 1,}\n]"), HasSubstr("JsonL2/goods/equip: parse error at line 2, column 13"));
  // Columns count characters, not bytes.
  EXPECT_THAT(ParseErrorOf("[{\"名字\": x}]"), HasSubstr("line 1, column 9"));
  // A number too large for a double is a parse error too, with its place.
  EXPECT_EQ(ParseErrorOf("[\n{\"HP\": 1e999}]"),
            "JsonL2/goods/equip: parse error at line 2, column 12: number overflow parsing '1e999'");
  EXPECT_THAT(ParseErrorOf(""), HasSubstr("JsonL2/goods/equip: parse error at line 1, column 1"));
  EXPECT_EQ(ParseErrorOf(R"({"Key": 1})"), "JsonL2/goods/equip: the table is not a JSON array");
  // 300 nested arrays are well-formed JSON, so it is the depth limit that refuses them.
  EXPECT_THAT(ParseErrorOf(std::string(300, '[') + std::string(300, ']')), HasSubstr("nested deeper than 256"));
}

TEST(JsonDocument, ARowThatIsNoObjectFailsOnlyWhenReached) {
  auto doc = JsonDocument::ParseArray(R"([{"Key": 1}, 7])", "Json/day");
  EXPECT_EQ(doc.Row(0)["Key"].ToInt(), 1);
  try {
    // Index 1 is reported as row 2, since messages count rows from 1. Parsing accepted the 7, and
    // row 0 stayed readable.
    doc.Row(1);
    ADD_FAILURE() << "row 2 read";
  } catch (const JsonError& e) {
    EXPECT_STREQ(e.what(), "Json/day, row 2: the row is not an object");
  }
}

TEST(JsonDocument, ValuesOutliveAMove) {
  auto doc = JsonDocument::ParseArray(R"([{"Name": "a"}])", "t");
  // The row is taken before the move and read after it, so it must not depend on the address of
  // the document object it came from.
  auto row = doc.Row(0);
  JsonDocument moved = std::move(doc);
  EXPECT_EQ(row["Name"].ToText(), "a");
  EXPECT_EQ(moved.Asset(), "t");
}

}  // namespace
