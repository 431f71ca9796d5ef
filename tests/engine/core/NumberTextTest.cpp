/*
 * Pins down how text is read as a number and how numbers are written back as text. The readers
 * must return an empty optional for text that is not wholly a number, and the writers must leave
 * out a fraction that is not needed. Tables drive most tests, and the input is printed when a case
 * fails.
 */
#include "engine/core/NumberText.h"

#include <optional>

#include <gtest/gtest.h>

namespace {

using engine::NumberText;

TEST(NumberText, Int32) {
  struct Case {
    const char* text;
    // Empty means the text must be refused. The lowest int is written as -2147483647 - 1 because
    // the literal 2147483648 does not fit an int.
    std::optional<int> want;
  } cases[] = {
      {"5", 5},          {" -12\t", -12},    {"+7", 7},          {"-0", 0},     {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1}, {"2147483648", {}}, {"", {}},        {" ", {}},     {"-", {}},
      {"+", {}},         {"+-3", {}},        {"3 4", {}},        {"2.5", {}},   {"0x10", {}},
      {"1e3", {}},       {"五", {}},         {"99999999999999999999", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText::ToInt32(c.text), c.want) << '"' << c.text << '"';
}

TEST(NumberText, Double) {
  struct Case {
    const char* text;
    // Overflow counts as a refusal: 1e400 gives empty, not infinity.
    std::optional<double> want;
  } cases[] = {
      {"0.5", 0.5}, {" -1.25 ", -1.25}, {"+3", 3.0}, {".5", 0.5}, {"5.", 5.0}, {"1e2", 100.0}, {"1E-2", 0.01},
      {"", {}},     {".", {}},          {"1,5", {}}, {"1e", {}},  {"inf", {}}, {"nan", {}},    {"0x1p3", {}},
      {"1e400", {}}, {"- 1", {}},       {"1.2.3", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText::ToDouble(c.text), c.want) << '"' << c.text << '"';
}

TEST(NumberText, WholeValuedDoublesHaveNoFraction) {
  EXPECT_EQ(NumberText::FromDouble(3.0), "3");
  EXPECT_EQ(NumberText::FromDouble(0.5), "0.5");
  EXPECT_EQ(NumberText::FromDouble(120.7), "120.7");
  EXPECT_EQ(NumberText::FromDouble(-2.0), "-2");
}

TEST(NumberText, LabelsDropFloatNoise) {
  struct Case {
    // 0.07 * 100 is 7.000000000000001 as a double, yet its label must be "7". One third keeps 15
    // significant digits.
    double value;
    const char* want;
  } cases[] = {
      {0.07 * 100, "7"},   {0.15 * 100, "15"},     {0.25 * 100, "25"}, {-5.0, "-5"}, {-0.0, "0"},
      {120.5, "120.5"},    {1.0 / 3, "0.333333333333333"}, {123456789012345.0, "123456789012345"},
      {0.1 + 0.2, "0.3"},  {2.5e-7, "2.5e-07"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText::Label(c.value), c.want) << c.value;
}

}  // namespace
