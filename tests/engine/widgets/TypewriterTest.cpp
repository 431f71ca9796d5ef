/*
 * Follows a Typewriter as it reveals a text, code point by code point, in the TextLabel of the
 * same object. Show empties the label and reports the start, frames add characters at the set
 * rate, and reaching the end or calling Skip puts in the whole text and reports the finish. Colour
 * tags take no time of their own. The fixture counts both callbacks, so tests can tell a missing
 * call from a repeated one.
 */
#include "engine/widgets/Typewriter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/TextLabel.h"

namespace {

using engine::Typewriter;

class TypewriterTest : public ::testing::Test {
 protected:
  TypewriterTest() {
    engine.GetScene().Load();
    engine.GetLoop().RunFrames(1);
    writer.onStarted = [this] { ++started; };
    writer.onFinished = [this] { ++finished; };
  }
  const std::string& Text() const { return label.text; }

  engine::Engine engine{{}};
  engine::GameObject& object = engine.GetScene().Root().AddChild("Dialogue");
  engine::TextLabel& label = object.AddComponent<engine::TextLabel>();
  Typewriter& writer = object.AddComponent<Typewriter>();
  int started = 0;
  int finished = 0;
};

// The first `n` code points of a UTF-8 text.
std::string Prefix(const std::string& s, std::size_t n) {
  // Steps over a lead byte and then its continuation bytes, so the cut falls between characters:
  // one code point of 你好 gives 3 bytes. A count beyond the end returns the whole text.
  std::size_t i = 0;
  for (; i < s.size() && n > 0; --n) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xc0) == 0x80) ++i;
  }
  return s.substr(0, i);
}

TEST_F(TypewriterTest, RevealsCodePointsAtTheRateWithTagsWholeAndClosed) {
  struct Case {
    const char* text;
    double ms;  // at 10 characters a second
    const char* shown;
  };
  // The times lie midway between two characters, so frame rounding cannot tip the count: 250 ms at
  // 10 a second is 2.5, which shows 2. Tags still open at that point are closed in the label, two
  // of them in the nested case.
  const Case cases[] = {
      {"你好世界", 250, "你好"},
      {"<color=red>你好</color>世界", 150, "<color=red>你</color>"},
      {"<color=red>你好</color>世界", 250, "<color=red>你好</color>"},
      {"<color=red>你好</color>世界", 350, "<color=red>你好</color>世"},
      {"a<color=\"green\">b<color=#ff0000>cd</color></color>e", 350,
       "a<color=\"green\">b<color=#ff0000>c</color></color>"},
      {"<color=green>获得Buff 狂暴", 250, "<color=green>获得</color>"},
      {"<colr=red>x", 350, "<co"},  // not a colour tag: plain characters
  };
  writer.charsPerSecond = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    writer.Show(c.text);
    EXPECT_EQ(Text(), "");
    engine.GetLoop().RunFor(c.ms);
    EXPECT_EQ(Text(), c.shown);
    EXPECT_TRUE(writer.IsRunning());
  }
  // Each Show replaced a text that was still running, and a replaced text does not report a
  // finish.
  EXPECT_EQ(finished, 0);
}

TEST_F(TypewriterTest, EveryFrameHoldsAWellFormedPrefix) {
  const std::string text = "<color=#930000>深渊</color>的<color=\"green\">回归之力 <color=blue>+3</color></color>。";
  const std::string plain = engine::StripColorTags(text);
  writer.Show(text);
  std::size_t last = 0;
  while (writer.IsRunning()) {
    engine.GetLoop().RunFrames(1);
    const std::string shownPlain = engine::StripColorTags(Text());
    // Finds how many code points cover the visible bytes; the comparison below then fails if a
    // character was cut in half.
    std::size_t count = 0;
    while (Prefix(plain, count).size() < shownPlain.size()) ++count;
    ASSERT_EQ(shownPlain, Prefix(plain, count)) << Text();
    // A frame may add nothing, but the count must not fall.
    ASSERT_GE(count, last);
    last = count;
  }
  EXPECT_EQ(Text(), text);
  EXPECT_EQ(finished, 1);
}

TEST_F(TypewriterTest, CallbacksFireOnceAndSkipEndsAtOnce) {
  writer.Show("一二三四五六七八九十");  // 10 characters: 0.25 s at 40 a second
  EXPECT_EQ(started, 1);
  engine.GetLoop().RunFor(100);
  EXPECT_EQ(finished, 0);
  writer.Skip();
  EXPECT_EQ(Text(), "一二三四五六七八九十");
  EXPECT_FALSE(writer.IsRunning());
  EXPECT_EQ(finished, 1);
  writer.Skip();
  engine.GetLoop().RunFor(500);
  EXPECT_EQ(finished, 1);

  writer.Show("再来");
  engine.GetLoop().RunFor(500);
  EXPECT_EQ(Text(), "再来");
  EXPECT_EQ(started, 2);
  EXPECT_EQ(finished, 2);
}

TEST_F(TypewriterTest, NothingToRevealStartsAndFinishesAtOnce) {
  for (const char* text : {"", "<color=red></color>"}) {
    SCOPED_TRACE(text);
    // Both counters are shared by the rounds, so each starts from zero.
    started = finished = 0;
    writer.Show(text);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(writer.IsRunning());
    EXPECT_EQ(Text(), text);
  }
}

TEST_F(TypewriterTest, NextTextCanBeShownFromTheFinishCallback) {
  int pages = 0;
  writer.onFinished = [&] {
    // Only the first finish shows another page, or the writer would go on forever. The writer must
    // be done with the old text before it calls back, as resetting its state afterwards would lose
    // the new page.
    if (++pages == 1) writer.Show("第二页");
  };
  writer.Show("第一页");
  engine.GetLoop().RunFor(1000);
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(Text(), "第二页");
}

}  // namespace
