/*
 * Checks how colour tags in a string become spans of text with a colour each, which names and hex
 * forms count as a colour, and what is left once the tags are stripped. The functions work on
 * strings alone, so no engine is started.
 */
#include "engine/widgets/RichText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Color;
using engine::TextSpan;

const Color kRed{1, 0, 0, 1};
// Digits are red, green, blue, alpha. The name green means 008000, about half intensity, not full
// green.
const Color kGreen = Color::FromRgba(0x008000ff);
const Color kBlue{0, 0, 1, 1};
const Color kDark = Color::FromRgba(0x930000ff);
const Color kHalf = Color::FromRgba(0x11223380);

TEST(RichText, ParsesColourTags) {
  struct Case {
    const char* text;
    // Text outside colour tags is expected with an empty colour, written {}.
    std::vector<TextSpan> spans;
  };
  // Quotes may be double, single or absent, and case does not matter. A closing tag returns to the
  // enclosing colour, so c is red again after the blue b. Neighbours of one colour merge into one
  // span.
  const Case cases[] = {
      {"", {}},
      {"plain 文字", {{"plain 文字", {}}}},
      {"<color=\"green\">获得物品 铁剑</color>", {{"获得物品 铁剑", kGreen}}},
      {"a<color=red>b</color>c", {{"a", {}}, {"b", kRed}, {"c", {}}}},
      {"<color='blue'>x</color>", {{"x", kBlue}}},
      {"<COLOR=Red>x</Color>", {{"x", kRed}}},
      {"<color=#930000>(3/3)</color>", {{"(3/3)", kDark}}},
      {"<color=#11223380>x</color>", {{"x", kHalf}}},
      {"<color=red>a<color=blue>b</color>c</color>d", {{"a", kRed}, {"b", kBlue}, {"c", kRed}, {"d", {}}}},
      {"<color=green>我方全体 获得Buff 狂暴", {{"我方全体 获得Buff 狂暴", kGreen}}},  // left open: to the end
      {"<color=red>a</color><color=red>b</color>", {{"ab", kRed}}},
      {"<color=red></color>", {}},
      // Not colour tags: kept as they stand.
      {"<color=pink>x</color>", {{"<color=pink>x</color>", {}}}},
      {"<color=#12345>x", {{"<color=#12345>x", {}}}},
      {"<color=\"red>x", {{"<color=\"red>x", {}}}},
      {"<color=red", {{"<color=red", {}}}},
      {"a</color>b", {{"a</color>b", {}}}},
      {"<b>粗</b> 1<2", {{"<b>粗</b> 1<2", {}}}},
      {"<color=red>x</color></color>", {{"x", kRed}, {"</color>", {}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto spans = engine::ParseColorTags(c.text);
    // Has to stop the test on a mismatch, as the loop below indexes both lists with one counter.
    ASSERT_EQ(spans.size(), c.spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].text, c.spans[i].text);
      EXPECT_EQ(spans[i].color, c.spans[i].color);
    }
  }
}

TEST(RichText, NamedColoursAndStripping) {
  for (const char* name : {"black", "white", "red", "green", "blue", "yellow", "orange", "purple", "grey", "gray",
                           "cyan", "magenta"})
    EXPECT_TRUE(engine::ParseColorValue(name).has_value()) << name;
  EXPECT_EQ(engine::ParseColorValue("grey"), engine::ParseColorValue("gray"));

  // Line breaks and tags of other kinds survive; just the colour tags go.
  EXPECT_EQ(engine::StripColorTags("<color=green>体质 +3</color>\r\n<color=red>力量 -1</color>\r\n<i>"),
            "体质 +3\r\n力量 -1\r\n<i>");
}

}  // namespace
