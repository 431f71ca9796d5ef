// The condition language of both table readers.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "tests/game/data/CellTestSupport.h"

namespace {

using celltest::ErrorOf;
using Terms = std::vector<std::array<int, 3>>;  // AttrID, Operate, Value

// Arrays of three ints compare with == and are printed by gtest when a case fails.
Terms TermsOf(const std::vector<Data::ConditionGroup>& group) {
  Terms out;
  for (const auto& g : group) out.push_back({g.AttrID, g.Operate, g.Value});
  return out;
}

// The operators become 1 for ">", 2 for "<" and 3 for "=". The flag is true only for terms joined
// by "|"; "&" and a single term give false. A piece without an operator becomes the term 0, 0, 0
// instead of an error, even behind a trailing "|".
TEST(ProcessCondition, TermsOperatorsAndJoins) {
  struct Case {
    std::optional<std::string> text;
    bool any;
    Terms terms;
  } cases[] = {
      {"2001>5", false, {{2001, 1, 5}}},
      {"2001<3", false, {{2001, 2, 3}}},
      {"3001=1", false, {{3001, 3, 1}}},
      {"2001>5|3001=1", true, {{2001, 1, 5}, {3001, 3, 1}}},
      {"2001>5&3001=1", false, {{2001, 1, 5}, {3001, 3, 1}}},
      {" 2001 > -5 ", false, {{2001, 1, -5}}},
      {"", false, {{0, 0, 0}}},
      {"abc", false, {{0, 0, 0}}},
      {"2001>5|", true, {{2001, 1, 5}, {0, 0, 0}}},
      {"1>2>3", false, {{1, 1, 2}}},  // further parts are ignored
  };
  for (const auto& c : cases) {
    // Both readers run through the same cases so that they can't drift apart. The braced list
    // compiles only while the two functions have the same type.
    for (auto parse : {Sys::JsReader::ProcessCondition, Data::JsonReader::ProcessCondition}) {
      auto [any, group] = parse(c.text);
      EXPECT_EQ(any, c.any) << *c.text;
      EXPECT_EQ(TermsOf(group), c.terms) << *c.text;
    }
  }
}

// An operator needs a number on both sides: "2001>" fails, while the empty piece in "2001>5|" is
// accepted above. The message quotes the whole cell first and then the piece that failed.
TEST(ProcessCondition, MalformedTermsFailTheLoad) {
  struct Case {
    // Optional, because a cell without text throws while an empty one parses.
    std::optional<std::string> text;
    std::string error;
  } cases[] = {
      // No two-character operators: ">=" is cut at ">".
      {"2001>=5", "cell \"2001>=5\": \"=5\" is not a 32-bit integer"},
      // "|" wins over "&": the "&" stays inside a piece.
      {"2001>5|3001=1&4", "cell \"2001>5|3001=1&4\": \"1&4\" is not a 32-bit integer"},
      {"2001>", "cell \"2001>\": \"\" is not a 32-bit integer"},
      {">5", "cell \">5\": \"\" is not a 32-bit integer"},
      // "<" is tested before "=".
      {"1=2<3", "cell \"1=2<3\": \"1=2\" is not a 32-bit integer"},
      {"2001>99999999999", "cell \"2001>99999999999\": \"99999999999\" is not a 32-bit integer"},
      {std::nullopt, "the cell has no text"},
  };
  for (const auto& c : cases) {
    // ErrorOf gives "no error" when the call returns, so text that is wrongly accepted fails the
    // comparison too.
    EXPECT_EQ(ErrorOf([&] { Sys::JsReader::ProcessCondition(c.text); }), c.error);
    EXPECT_EQ(ErrorOf([&] { Data::JsonReader::ProcessCondition(c.text); }), c.error);
  }
}

}  // namespace
