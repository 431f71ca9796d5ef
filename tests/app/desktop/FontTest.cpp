#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "TestSupport.h"
#include "app/desktop/CodeGlyphs.h"
#include "app/desktop/FontFile.h"
#include "app/desktop/GlyphSet.h"
#include "app/desktop/SceneFont.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"

namespace {

std::string Names(const std::vector<char32_t>& chars) {
  std::string out;
  for (char32_t c : chars) out += fmt::format(" U+{:04X}", static_cast<unsigned>(c));
  return out;
}

TEST(SceneFontTest, EveryCharacterOfTheShippedContentAndTheCodeIsDrawable) {
  // The content's tables and story templates: its notes and tools are not shown.
  GlyphSet used = SceneFont::GameGlyphs(GAME_CONTENT_DIR);
  ASSERT_GT(CodeGlyphs().Size(), 0u) << "the build listed no characters of the game's texts";

  SceneFont& font = desktop_test::Font();
  EXPECT_EQ(font.File().Missing(used), std::vector<char32_t>{}) << "the font lacks:" << Names(font.File().Missing(used));
  std::vector<char32_t> notBaked;
  for (char32_t c : used.Chars())
    if (c >= 0x20 && c != 0x7F && c != 0xFEFF && !font.Holds(c)) notBaked.push_back(c);
  EXPECT_EQ(notBaked, std::vector<char32_t>{}) << "the atlas lacks:" << Names(notBaked);
  // The common characters a player may type are there as well.
  for (char32_t c : U"你好世界，。！？0aZ") EXPECT_TRUE(c == 0 || font.Holds(c)) << Names({c});
}

TEST(SceneFontTest, ARareCharacterOfTheContentFolderIsBakedIntoTheAtlas) {
  // 龘 and 靐 are far outside the common characters; only the content scan brings them in.
  const auto content = desktop_test::ScratchDir("rare");
  desktop_test::WriteFile(content / "JsonL2" / "Role.json", R"([{"Name":"龘"}])");
  desktop_test::WriteFile(content / "Plot" / "intro.json", R"({"Text":"靐"})");
  desktop_test::WriteFile(content / "UI" / "bg.png", "\x89PNG\xe9\xbe\x96");  // a picture is not read as text
  const GlyphSet glyphs = SceneFont::GameGlyphs(content);
  EXPECT_TRUE(glyphs.Contains(U'龘'));
  EXPECT_TRUE(glyphs.Contains(U'靐'));
  EXPECT_FALSE(glyphs.Contains(U'\u9F96'));

  SceneFont font(FontFile::Load(FontFile::kDefaultPath), glyphs);
  EXPECT_TRUE(font.Holds(U'龘'));
  EXPECT_TRUE(font.Holds(U'靐'));
  EXPECT_FALSE(desktop_test::Font().Holds(U'靐'));
}

TEST(SceneFontTest, TheScanReadsOnlyTheTextTablesAndSkipsAHugeOneWithAWarning) {
  // 龘 in a table, 靐 in a story template, each of the other characters where the scan must not look.
  const auto content = desktop_test::ScratchDir("scan");
  desktop_test::WriteFile(content / "JsonL2" / "goods" / "Item.JSON", R"([{"Name":"龘"}])");
  desktop_test::WriteFile(content / "Plot" / "Town" / "day1.json", R"({"Text":"靐"})");
  desktop_test::WriteFile(content / "notes.txt", "齉");                  // not a table
  desktop_test::WriteFile(content / "Json" / "Town" / "day.csv", "爨");  // not JSON
  desktop_test::WriteFile(content / "Save" / "junk.json", "麤");         // outside the text folders
  std::string huge = "[\"鱻\"]";
  huge.resize(SceneFont::kMaxTextFile + 1, ' ');
  desktop_test::WriteFile(content / "Json" / "huge.json", huge);
  desktop_test::WriteFile(content / "Json" / "edge.json", std::string("[\"龖\"]").append(SceneFont::kMaxTextFile - 7, ' '));

  auto log = std::make_shared<engine::CaptureSink>();
  engine::Log::AddSink(log);
  const GlyphSet glyphs = SceneFont::GameGlyphs(content);
  engine::Log::RemoveSink(log);
  EXPECT_TRUE(glyphs.Contains(U'龘'));
  EXPECT_TRUE(glyphs.Contains(U'靐'));
  EXPECT_TRUE(glyphs.Contains(U'龖')) << "a file of exactly the bound is read";
  for (char32_t c : U"齉爨麤鱻") EXPECT_TRUE(c == 0 || !glyphs.Contains(c)) << Names({c});
  EXPECT_TRUE(log->Contains(engine::LogType::Warning, (content / "Json" / "huge.json").string()));
  EXPECT_TRUE(log->Contains(engine::LogType::Warning, "larger than 4 MiB"));
  EXPECT_FALSE(log->Contains(engine::LogType::Warning, "edge.json"));
}

TEST(FontFileTest, AMissingFontIsAClearErrorNamingThePathAndThePackage) {
  try {
    FontFile::Load("/nowhere/NoFont.ttc");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("/nowhere/NoFont.ttc"), std::string::npos) << what;
    EXPECT_NE(what.find("fonts-noto-cjk"), std::string::npos) << what;
    EXPECT_NE(what.find("GAME_FONT"), std::string::npos) << what;
  }
  const auto dir = desktop_test::ScratchDir("notafont");
  desktop_test::WriteFile(dir / "fake.ttf", "not a font at all");
  EXPECT_THROW(FontFile::Load(dir / "fake.ttf"), std::runtime_error);
}

TEST(FontFileTest, TheOptionWinsOverTheVariableWhichWinsOverTheDefault) {
  unsetenv("GAME_FONT");
  EXPECT_EQ(FontFile::Choose(""), FontFile::kDefaultPath);
  setenv("GAME_FONT", "/fonts/env.ttc", 1);
  EXPECT_EQ(FontFile::Choose(""), "/fonts/env.ttc");
  EXPECT_EQ(FontFile::Choose("/fonts/option.ttf"), "/fonts/option.ttf");
  unsetenv("GAME_FONT");
}

TEST(FontFileTest, TheSimplifiedChineseFaceOfACollectionIsChosen) {
  // Noto Sans CJK's collection holds the Japanese, Korean, simplified and traditional faces.
  const FontFile font = FontFile::Load(FontFile::kDefaultPath);
  EXPECT_EQ(font.FaceIndex(), 2);
}

TEST(GlyphSetTest, TextIsReadAsUtf8AndBrokenBytesAreSkipped) {
  struct Case {
    std::string text;
    std::u32string expected;
  };
  for (const Case& c : {
           Case{"a深渊", U"a深渊"},
           Case{"\xe6\xb7", U""},                // cut short
           Case{"x\xff\xfey", U"xy"},            // not UTF-8 at all
           Case{"\xc0\xaf!", U"!"},              // overlong '/'
           Case{"\xed\xa0\x80z", U"z"},          // a surrogate
           Case{"\xf0\x9f\x92\x8e", U"\U0001F48E"},
       }) {
    std::u32string decoded;
    GlyphSet::Decode(c.text, [&](char32_t ch, std::size_t, std::size_t) { decoded += ch; });
    EXPECT_EQ(decoded, c.expected) << c.text;
  }
}

}  // namespace
