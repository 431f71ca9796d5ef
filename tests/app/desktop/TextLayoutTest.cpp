/*
 * Lays out short texts with the real font and checks where lines break, which runs they hold and
 * how wide and high they are. Limits are given in character widths or measured from sample words,
 * never as fixed pixels, so the expectations follow the font in use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "app/desktop/TextLayout.h"

namespace {

// Joins a line's coloured runs, so that breaks can be compared without regard to colour.
std::vector<std::string> LineTexts(const TextLayout& layout) {
  std::vector<std::string> out;
  for (const auto& line : layout.Lines()) {
    std::string text;
    for (const auto& run : line.runs) text += run.text;
    out.push_back(text);
  }
  return out;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  const ImFont& font = *desktop_test::Font().Font();
  const float size = 40;
  // Chinese characters are square: one advance is the font size.
  float Em() const { return font.GetCharAdvance(u'字') * size / font.FontSize; }
  // One span without a colour of its own. A limit of 0 stays 0 when multiplied, and that means no
  // wrapping.
  TextLayout Lay(const std::string& text, float wrapInEm) {
    return TextLayout({engine::TextSpan{text, std::nullopt}}, font, size, wrapInEm * Em());
  }
};

TEST_F(TextLayoutTest, WrapsChineseBetweenCharactersKeepingPunctuationInPlace) {
  struct Case {
    std::string text;
    float wrapEm;
    std::vector<std::string> lines;
  };
  // The half in 3.5 is slack: three characters fit and a fourth does not, whatever the rounding.
  // Empty text still makes one line, an empty one.
  for (const Case& c : {
           Case{"一二三四五六", 3.5f, {"一二三", "四五六"}},
           Case{"一二三四五六", 0, {"一二三四五六"}},  // no wrapping
           // "，" never starts a line, "（" never ends one: the character before comes along.
           Case{"一二三，四五", 3.5f, {"一二", "三，四", "五"}},
           Case{"一二（三四", 3.5f, {"一二", "（三四"}},
           Case{"第一行\n第二行", 10, {"第一行", "第二行"}},
           Case{"", 10, {""}},
       }) {
    EXPECT_EQ(LineTexts(Lay(c.text, c.wrapEm)), c.lines) << c.text;
  }
}

TEST_F(TextLayoutTest, WrapsLatinTextAtSpacesAndSplitsAWordTooLongForALine) {
  // Measures without wrapping, as the limit of 0 says; it reads the first line, which exists even
  // for empty text.
  auto width = [&](const std::string& t) { return TextLayout({{t, std::nullopt}}, font, size, 0).Lines()[0].width; };
  // The limit has room for the first letter of the second word but not for the whole word, so the
  // break must go back to the space.
  const TextLayout words({{"hello world", std::nullopt}}, font, size, width("hello w"));
  EXPECT_EQ(LineTexts(words), (std::vector<std::string>{"hello ", "world"}));
  // The space a line was broken at takes no room on it.
  EXPECT_FLOAT_EQ(words.Lines()[0].width, width("hello"));
  // With no space to break at, the word is cut where the room ends: five letters, then the
  // remaining three.
  const TextLayout narrow({{"abcdefgh", std::nullopt}}, font, size, width("abcde"));
  EXPECT_EQ(LineTexts(narrow), (std::vector<std::string>{"abcde", "fgh"}));
}

TEST_F(TextLayoutTest, ColouredRunsKeepTheirColoursAcrossALineBreak) {
  const engine::Color red{1, 0, 0, 1};
  // The first span takes 2 of the 3.5 widths, so one character of the red span fits and the break
  // falls inside that span.
  const TextLayout layout({engine::TextSpan{"获得", std::nullopt}, engine::TextSpan{"传说长剑", red}}, font, size,
                          3.5f * Em());
  ASSERT_EQ(layout.Lines().size(), 2u);
  const auto& first = layout.Lines()[0].runs;
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].text, "获得");
  EXPECT_FALSE(first[0].color.has_value());
  EXPECT_EQ(first[1].text, "传");
  EXPECT_EQ(first[1].color, red);
  // A run's x is measured along its line: it starts after the two characters before it.
  EXPECT_NEAR(first[1].x, 2 * Em(), 0.01);
  const auto& second = layout.Lines()[1].runs;
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].text, "说长剑");
  EXPECT_EQ(second[0].color, red);
  EXPECT_NEAR(layout.Height(), 2 * size * TextLayout::kLineSpacing, 0.01);
}

}  // namespace
