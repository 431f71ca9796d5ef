// What the log hands its sinks: always valid UTF-8, whatever bytes a message brought along.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"

namespace {

using engine::Log;

TEST(LogEscape, BytesThatAreNotUtf8BecomeHexAndValidTextStaysAsItIs) {
  // Bytes that form no valid UTF-8 are escaped one by one, each as a backslash, an x and two
  // upper-case hex digits. A sequence cut short therefore gives one escape for each of its bytes,
  // and the valid characters around a bad byte stay untouched.
  struct Case {
    const char* what;
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"ascii and controls", "a\tb\n", "a\tb\n"},
      {"chinese", "表不存在!", "表不存在!"},
      {"four-byte character", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"the highest code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
      {"stray continuation byte", "a\x80z", "a\\x80z"},
      {"cut short at the end", "x\xE4\xB8", "x\\xE4\\xB8"},
      {"cut short before ascii", "\xE4\xB8q", "\\xE4\\xB8q"},
      {"latin-1 text", "caf\xE9!", "caf\\xE9!"},
      {"overlong two-byte", "\xC0\xAF", "\\xC0\\xAF"},
      {"overlong three-byte", "\xE0\x80\xAF", "\\xE0\\x80\\xAF"},
      {"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"never a lead byte", "\xF5\xFF", "\\xF5\\xFF"},
      {"gb18030 text", "\xB1\xED", "\\xB1\\xED"},
      {"a bad byte between good characters", "中\xFE文", "中\\xFE文"},
  };
  for (const Case& c : cases) EXPECT_EQ(Log::EscapeNonUtf8(c.in), c.out) << c.what;
}

TEST(LogEscape, EverySinkGetsTheEscapedLineAndErrorsTheirEscapedMessage) {
  auto sink = std::make_shared<engine::CaptureSink>();
  Log::AddSink(sink);
  Log::Error("[{}] {} 表不存在!", "JsReader", "JsonL2/\xFFgoods");
  // 0x28 is the character "(", so it ends the sequence that 0xC3 began: the lead byte alone is
  // escaped and the bracket stays.
  Log::Exception(std::make_exception_ptr(std::runtime_error("cell \"\xC3\x28\"")));
  // A thrown int carries no message to read, so a fixed text stands in for it.
  Log::Exception(std::make_exception_ptr(42));
  // Removed before the assertions, because a failing ASSERT leaves the test at once and would keep
  // the sink registered.
  Log::RemoveSink(sink);
  auto lines = sink->Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].message, "[JsReader] JsonL2/\\xFFgoods 表不存在!");
  EXPECT_EQ(lines[1].type, engine::LogType::Exception);
  EXPECT_EQ(lines[1].message, "cell \"\\xC3(\"");
  EXPECT_EQ(lines[2].message, "unknown error");
  // MessageOf escapes by itself, without passing through a sink.
  EXPECT_EQ(Log::MessageOf(std::make_exception_ptr(std::runtime_error("\x80"))), "\\x80");
}

}  // namespace
