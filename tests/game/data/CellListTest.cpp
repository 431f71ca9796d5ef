// The list cells of both table readers: no-value markers, bar and comma splits and their warnings.
#include <optional>
#include <string>
#include <vector>

#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "tests/game/data/CellTestSupport.h"

namespace {

using celltest::ErrorOf;
using celltest::kW1;
using celltest::kW2;
using Sys::JsReader;
using Data::JsonReader;
using Text = std::optional<std::string>;
using Ints = std::vector<int>;
using Strs = std::vector<std::string>;

// One row of a test table. The last two members default to empty, so a row that just parses names
// only the cell and the result.
template <class R>
struct Case {
  // Empty means that the row lacks the cell, which the readers treat differently from a cell with
  // empty text.
  Text cell;
  R want;
  std::string error = {};                 // the whole message when the cell fails the load
  std::vector<std::string> logged = {};  // the warnings it logs
};

class CellLists : public celltest::CellTest {
 protected:
  // Runs each cell through one reader function. A case with an error text must fail with exactly
  // that message; the others must return the wanted value. Either way the log must match, so an
  // unexpected warning fails the case.
  template <class R, class F>
  void Run(F function, const std::vector<Case<R>>& cases) {
    for (const auto& c : cases) {
      // Names the cell in failure output and keeps an absent cell apart from an empty one.
      std::string shown = c.cell ? '"' + *c.cell + '"' : std::string("(absent)");
      if (c.error.empty()) {
        R got{};
        // Comparing against "no error" makes an unexpected failure print its message instead of
        // ending the whole table.
        EXPECT_EQ(ErrorOf([&] { got = function(c.cell); }), "no error") << shown;
        EXPECT_EQ(got, c.want) << shown;
      } else {
        EXPECT_EQ(ErrorOf([&] { function(c.cell); }), c.error) << shown;
      }
      // Logged has to be read once per case, so that a warning counts against the cell that caused
      // it.
      EXPECT_EQ(Logged(), c.logged) << shown;
    }
  }
};

const std::string kNoText = "the cell has no text";

// Spaces are removed first, so " n u l l " is still the no-value marker. The marker must be the
// whole cell: "-1" gives nothing, but "-1|2" keeps -1 as a number. Empty pieces between bars are
// dropped. 2147483648 is one past the largest 32-bit integer and fails the load.
TEST_F(CellLists, BarIntegersNewFormatNeverWarns) {
  Run<Ints>(JsReader::ProcessMoreArrayToInt,
            {
                {std::nullopt, {}},
                {"null", {}},
                {"-1", {}},
                {"", {}},
                {"   ", {}},
                {" n u l l ", {}},
                {"3| 5", {3, 5}},
                {"3||5|", {3, 5}},
                {"-1|2", {-1, 2}},
                {"3|x", {}, "cell \"3|x\": \"x\" is not a 32-bit integer"},
                {"3|2147483648", {}, "cell \"3|2147483648\": \"2147483648\" is not a 32-bit integer"},
            });
}

// The result is the same empty list, but each no-value cell is logged with its text, and a blank
// one as 空值. An absent cell stays silent.
TEST_F(CellLists, BarIntegersOldFormatWarnsForNoValueButNotForAbsent) {
  Run<Ints>(JsonReader::ProcessMoreArrayToInt, {
                                                   {std::nullopt, {}},
                                                   {"null", {}, {}, {kW1 + "null"}},
                                                   {"-1", {}, {}, {kW1 + "-1"}},
                                                   {"   ", {}, {}, {kW1 + "空值"}},
                                                   {"3| 5", {3, 5}},
                                                   {"3|x", {}, "cell \"3|x\": \"x\" is not a 32-bit integer"},
                                               });
}

// Unlike the integer lists, an absent cell is an error here, and both readers warn for a no-value
// cell.
TEST_F(CellLists, BarTextsAreTheSameInBothReaders) {
  std::vector<Case<Strs>> cases{
      {std::nullopt, {}, kNoText},
      {"null", {}, {}, {kW1 + "null"}},
      {"", {}, {}, {kW1 + "空值"}},
      {"a|b||c|", {"a", "b", "c"}},
      {"新 手|剑", {"新手", "剑"}},  // spaces go, even inside names
  };
  Run<Strs>(JsReader::ProcessMoreArrayToStr, cases);
  Run<Strs>(JsonReader::ProcessMoreArrayToStr, cases);
}

// A no-value cell gives no list at all, which differs from an empty list. Empty pieces are kept,
// unlike in bar lists, so "a,,b" has three. If a full-width comma occurs, only that one splits,
// and the ordinary comma stays inside the piece.
TEST_F(CellLists, CommaTexts) {
  Run<std::optional<Strs>>(JsReader::ProcessMoreArrayToStrings,
                           {
                               {std::nullopt, {}, kNoText},
                               {"null", std::nullopt},
                               {"-1", std::nullopt},
                               {"a", Strs{"a"}},
                               {"a,,b", Strs{"a", "", "b"}},
                               {"1，2,3", Strs{"1", "2,3"}},  // a full-width comma wins
                               {"a, b", Strs{"a", "b"}},
                           });
}

// Because comma splits keep empty pieces, "1,,2" fails on the empty middle one, where a bar list
// would skip it.
TEST_F(CellLists, CommaIntegers) {
  std::vector<Case<std::optional<Ints>>> cases{
      {std::nullopt, {}, kNoText},
      {"1,2", Ints{1, 2}},
      {"1，-2", Ints{1, -2}},
      {"7", Ints{7}},
      {"1,,2", {}, "cell \"1,,2\": \"\" is not a 32-bit integer"},
      {"1,a", {}, "cell \"1,a\": \"a\" is not a 32-bit integer"},
  };
  Run<std::optional<Ints>>(JsReader::ProcessMoreArrayToInts, cases);
  Run<std::optional<Ints>>(JsonReader::ProcessMoreArrayToIntArray, cases);
  // Only the old format warns for a no-value cell, with W2.
  Run<std::optional<Ints>>(JsReader::ProcessMoreArrayToInts, {{"-1", std::nullopt}, {"", std::nullopt}});
  // A blank cell logs the bare W2 text with nothing after it; the bar lists write 空值 in that
  // place.
  Run<std::optional<Ints>>(JsonReader::ProcessMoreArrayToIntArray,
                           {{"-1", std::nullopt, {}, {kW2 + "-1"}}, {" ", std::nullopt, {}, {kW2}}});
}

// Each fraction is multiplied by 100 and cut toward zero, so -0.015 becomes -1.5 and then -1, not
// -2. The range is checked before the conversion: 1e300 is a valid number but its percentage does
// not fit an integer.
TEST_F(CellLists, PercentList) {
  Run<std::optional<Ints>>(
      JsReader::ProcessMoreArrayTo2Ints,
      {
          {"0.5,0.29", Ints{50, 28}},  // 0.29 * 100 is just below 29
          {"1，-0.015", Ints{100, -1}},
          {"null", std::nullopt},
          {std::nullopt, {}, kNoText},
          {"x", {}, "cell \"x\": \"x\" is not a number"},
          {"1e300", {}, "cell \"1e300\": \"1e300\" as a percentage is out of the integer range"},
      });
}

// The full-width comma in "1，2|3,4" is chosen for the whole cell, so the second group is not split
// and "3,4" fails as one number. A trailing bar makes an empty group, which fails too instead of
// being dropped.
TEST_F(CellLists, IntegerGroupsChooseTheCommaOnceForTheWholeCell) {
  using Groups = std::optional<std::vector<Ints>>;
  std::vector<Case<Groups>> cases{
      {std::nullopt, {}, kNoText},
      {"1,2|3,4", std::vector<Ints>{{1, 2}, {3, 4}}},
      {"1，2|3，4", std::vector<Ints>{{1, 2}, {3, 4}}},
      {"5", std::vector<Ints>{{5}}},
      {"1，2|3,4", {}, "cell \"1，2|3,4\": \"3,4\" is not a 32-bit integer"},
      {"1,2|", {}, "cell \"1,2|\": \"\" is not a 32-bit integer"},
  };
  Run<Groups>(JsReader::ProcessMoreArrayToIntsArray, cases);
  Run<Groups>(JsonReader::ProcessMoreArrayToIntsArray, cases);
  // Only the handling of no-value cells differs between the readers: the new format is silent, the
  // old one warns with W2.
  Run<Groups>(JsReader::ProcessMoreArrayToIntsArray, {{"null", std::nullopt}});
  Run<Groups>(JsonReader::ProcessMoreArrayToIntsArray, {{"null", std::nullopt, {}, {kW2 + "null"}}});
}

// Here an absent cell and a no-value cell both give no list, and neither is logged although this
// is the old format's reader. Empty pieces are dropped, so "3||4" is two numbers.
TEST_F(CellLists, BarIntegersOrNothing) {
  Run<std::optional<Ints>>(JsonReader::ProcessMoreArrayToIntAndNull,
                           {
                               {std::nullopt, std::nullopt},
                               {"null", std::nullopt},
                               {"", std::nullopt},
                               {"3||4", Ints{3, 4}},
                               {"3|y", {}, "cell \"3|y\": \"y\" is not a 32-bit integer"},
                           });
}

}  // namespace
