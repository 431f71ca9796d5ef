/*
 * Checks what the template checker reports about story templates, down to the exact wording. Each
 * case feeds JSON text and the test registry to TemplateCheck::Check, then flattens the report
 * into lines that begin with "error: " or "warning: " and compares them with the expected ones.
 * The returned story must agree with the report: it is null as soon as there is an error, while
 * warnings alone still give a story. The last test does the same for a folder of template files,
 * where one report covers them all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/fsm/TemplateCheck.h"
#include "tests/engine/fsm/StoryFixture.h"

namespace {

using engine::fsm::CheckReport;
using engine::fsm::TemplateCheck;

// One template text and the full list of findings it must give, in order.
struct Case {
  const char* name;
  std::string text;
  std::vector<std::string> lines;  // "error: …" or "warning: …"
};

// A town template starting at "A" with these states.
std::string Town(const std::string& states) {
  // Only the states vary between most cases; the host and the start are fixed here so that they
  // add no findings of their own.
  return R"({"host": "Town", "start": "A", "states": [)" + states + "]}";
}

// Puts the severity in front of each text, so one comparison covers wording, order, number and
// severity.
std::vector<std::string> Lines(const CheckReport& report) {
  std::vector<std::string> out;
  for (const auto& f : report.Findings()) out.push_back((f.error ? "error: " : "warning: ") + f.text);
  return out;
}

class TemplateCheckTest : public ::testing::Test {
 protected:
  TemplateCheckTest() {
    story_test::Fill(registry);
    // Only 3101 counts as an existing item, so the valid cases use it and 9999 fails. The second
    // argument is the wording the finding uses: "no loot item has this id".
    registry.Lookups().Add("item", "loot item", [](std::int64_t id) { return id == 3101; });
  }
  engine::fsm::ActionRegistry registry;
};

// A case expects exactly one line, so a fault must not drag others along. With an unknown start,
// for example, state A is not also reported as unreachable.
TEST_F(TemplateCheckTest, EachFaultIsOneLineAtItsPlace) {
  // The valid fields of a Test.Give action without the braces, so a case can append one faulty
  // field and close the object itself.
  const std::string give = R"("action": "Test.Give", "物品id": 3101, "怪物": [])";
  // Positions count from 1: in the broken JSON the second line has its stray 1 at column 10, after
  // a space, the seven characters of "start" in quotes and another space. 4294967296 is 2 to the
  // power 32, too large for 32 bits even without a sign. Test.Quiet has the same fields as
  // Test.Step but is registered as sending nothing, so its event does not count as a sender and
  // the transition draws a warning. Test.Step may finish, which is why FINISHED beside Test.Click
  // gives only the error about the later sender.
  const std::vector<Case> cases = {
      {"bad json", "{\"host\": \"Town\",\n \"start\" 1}",
       {"error: Plot/T: parse error at line 2, column 10: syntax error while parsing object separator - unexpected "
        "number literal; expected ':'"}},
      {"not an object", "[]", {"error: Plot/T: not a JSON object"}},
      {"no host", R"({"start": "A", "states": [{"name": "A"}]})", {"error: Plot/T: no \"host\""}},
      {"unknown host", R"({"host": "Sea", "start": "A", "states": [{"name": "A"}]})",
       {"error: Plot/T, property \"host\", value \"Sea\": unknown host (Town or Abyss)"}},
      {"no states", R"({"host": "Town", "start": "A"})", {"error: Plot/T: no \"states\""}},
      {"no start", R"({"host": "Town", "states": [{"name": "A"}]})", {"error: Plot/T: no \"start\""}},
      {"unknown start", R"({"host": "Town", "start": "B", "states": [{"name": "A"}]})",
       {"error: Plot/T, property \"start\", value \"B\": no state has this name"}},
      {"repeated state", Town(R"({"name": "A"}, {"name": "A"})"),
       {"error: Plot/T: states 1 and 2 are both named \"A\""}},
      {"empty state name", Town(R"({"name": "A"}, {"name": ""})"),
       {"error: Plot/T, state 2: no name (a text that is not empty)"}},
      {"unknown state property", Town(R"({"name": "A", "action": []})"),
       {"error: Plot/T, state \"A\", property \"action\": no property of a state"}},
      {"unknown action", Town(R"({"name": "A", "actions": [{"action": "Test.Nothing"}]})"),
       {"error: Plot/T, state \"A\", action 1 \"Test.Nothing\": unknown action"}},
      {"other host's action", Town(R"({"name": "A", "actions": [{"action": "Test.Abyss"}]})"),
       {"error: Plot/T, state \"A\", action 1 \"Test.Abyss\": an action of the Abyss host, in a Town template"}},
      {"missing field", Town(R"({"name": "A", "actions": [{"action": "Test.Give", "怪物": []}]})"),
       {"error: Plot/T, state \"A\", action 1 \"Test.Give\", field \"物品id\": missing"}},
      {"no such field", Town(R"({"name": "A", "actions": [{)" + give + R"(, "物品ID": 1}]})"),
       {"error: Plot/T, state \"A\", action 1 \"Test.Give\", field \"物品ID\": no field of this action"}},
      {"fraction", Town(R"({"name": "A", "actions": [{"action": "Test.Give", "物品id": 2.5, "怪物": []}]})"),
       {"error: Plot/T, state \"A\", action 1 \"Test.Give\", field \"物品id\", value 2.5: not a 32-bit integer"}},
      {"beyond 32 bits",
       Town(R"({"name": "A", "actions": [{"action": "Test.Give", "物品id": 4294967296, "怪物": []}]})"),
       {"error: Plot/T, state \"A\", action 1 \"Test.Give\", field \"物品id\", value 4294967296: not a 32-bit integer"}},
      {"float as text", Town(R"({"name": "A", "actions": [{)" + give + R"(, "触发概率": "一半"}]})"),
       {"error: Plot/T, state \"A\", action 1 \"Test.Give\", field \"触发概率\", value \"一半\": not a "
        "single-precision number"}},
      {"text as number", Town(R"({"name": "A", "actions": [{)" + give + R"(, "文本": 3}]})"),
       {"error: Plot/T, state \"A\", action 1 \"Test.Give\", field \"文本\", value 3: not a text"}},
      {"no member by that name", Town(R"({"name": "A", "actions": [{)" + give + R"(, "对话者": "路人"}]})"),
       {"error: Plot/T, state \"A\", action 1 \"Test.Give\", field \"对话者\", value \"路人\": no member of Speaker"}},
      {"no member by that number (a warning)",
       Town(R"({"name": "A", "actions": [{)" + give + R"(, "对话者": 7}]})"),
       {"warning: Plot/T, state \"A\", action 1 \"Test.Give\", field \"对话者\", value 7: no member of Speaker"}},
      {"a list member by a bad name",
       Town(R"({"name": "A", "actions": [{"action": "Test.Give", "物品id": 3101, "怪物": [0, "谁"]}]})"),
       {"error: Plot/T, state \"A\", action 1 \"Test.Give\", field \"怪物\", value \"谁\": no member of Speaker"}},
      {"an id without a row",
       Town(R"({"name": "A", "actions": [{"action": "Test.Give", "物品id": 9999, "怪物": []}]})"),
       {"error: Plot/T, state \"A\", action 1 \"Test.Give\", field \"物品id\", value 9999: no loot item has this id"}},
      {"event without its transition",
       Town(R"({"name": "A", "actions": [{"action": "Test.Step", "发送": "走"}]})"),
       {"error: Plot/T, state \"A\", action 1 \"Test.Step\", field \"发送\", value \"走\": the state has no transition "
        "on this event"}},
      {"event in a record without its transition",
       Town(R"({"name": "A", "actions": [{)" + give + R"(, "选项": [{"按钮文本": "好", "触发事件": "好"}]}]})"),
       {"error: Plot/T, state \"A\", action 1 \"Test.Give\", field \"选项\", record 1, field \"触发事件\", value \"好\": "
        "the state has no transition on this event"}},
      {"record without its required field",
       Town(R"({"name": "A", "actions": [{)" + give + R"(, "选项": [{"按钮文本": "好"}]}]})"),
       {"error: Plot/T, state \"A\", action 1 \"Test.Give\", field \"选项\", record 1, field \"触发事件\": missing"}},
      {"transition to no state",
       Town(R"({"name": "A", "actions": [{"action": "Test.Step", "发送": "走"}], "transitions": [{"event": "走", "to": "Z"}]})"),
       {"error: Plot/T, state \"A\", transition \"走\", property \"to\", value \"Z\": no state has this name"}},
      {"two transitions on one event",
       Town(R"({"name": "A", "actions": [{"action": "Test.Step", "发送": "走"}],
                "transitions": [{"event": "走", "to": "A"}, {"event": "走", "to": "A"}]})"),
       {"error: Plot/T, state \"A\", transition \"走\": a second transition on this event"}},
      {"a transition nothing sends (a warning)",
       Town(R"({"name": "A", "actions": [{"action": "Test.Quiet", "发送": "走"}], "transitions": [{"event": "走", "to": "A"}]})"),
       {"warning: Plot/T, state \"A\", transition \"走\": no action of the state sends this event"}},
      {"FINISHED where nothing finishes",
       Town(R"({"name": "A", "actions": [{"action": "Test.Quiet"}], "transitions": [{"event": "FINISHED", "to": "A"}]})"),
       {"error: Plot/T, state \"A\", transition \"FINISHED\": no action of the state can finish"}},
      {"FINISHED beside a later sender",
       Town(R"({"name": "A", "actions": [{"action": "Test.Step"}, {"action": "Test.Click", "事件": "点"}],
                "transitions": [{"event": "FINISHED", "to": "A"}, {"event": "点", "to": "A"}]})"),
       {"error: Plot/T, state \"A\", transition \"FINISHED\": the state holds an action that sends later, which a "
        "finish would cut off"}},
      {"unreachable state", Town(R"({"name": "A"}, {"name": "B"})"),
       {"error: Plot/T, state \"B\": no transition leads here from the start \"A\""}},
  };
  for (const Case& c : cases) {
    // A new report for each case, so that findings do not carry over.
    CheckReport report;
    // The registry's lookups are passed along, which is what lets the checker look for an item's
    // row.
    auto story = TemplateCheck::Check(c.text, "Plot/T", registry, registry.Lookups(), report);
    EXPECT_EQ(Lines(report), c.lines) << c.name;
    // Two cases expect a warning and nothing else, and these must still return a story.
    const bool onlyWarnings = report.Errors() == 0;
    EXPECT_EQ(story != nullptr, onlyWarnings) << c.name << ": a template runs unless it has an error";
  }
}

TEST_F(TemplateCheckTest, TheWordedExampleReadsAsDocumented) {
  // The valid Test.Quiet comes first so that the faulty action is number 2 in the message.
  const char* text = R"({"host": "Town", "start": "交易", "states": [{"name": "交易", "actions": [
      {"action": "Test.Quiet"}, {"action": "Test.Give", "物品id": "三", "怪物": []}]}]})";
  CheckReport report;
  EXPECT_EQ(TemplateCheck::Check(text, "Plot/Town/mark/Caravan", registry, registry.Lookups(), report), nullptr);
  EXPECT_EQ(Lines(report), std::vector<std::string>{"error: Plot/Town/mark/Caravan, state \"交易\", action 2 "
                                                    "\"Test.Give\", field \"物品id\", value \"三\": not a 32-bit integer"});
}

TEST_F(TemplateCheckTest, AFolderIsCheckedFileByFileInPathOrder) {
  // TEST_FIXTURES_DIR has to be a string literal, since it is joined to the path beside it at
  // compile time.
  engine::Assets assets(TEST_FIXTURES_DIR "/plot/broken");
  auto result = TemplateCheck::CheckFolder(assets, registry, registry.Lookups());
  EXPECT_EQ(result.templates, (std::vector<std::string>{"Plot/Idle", "Plot/Lost", "Plot/Unclosed"}));
  // The total over all the files; the check goes on after a faulty file, so the later ones are
  // still listed.
  EXPECT_EQ(result.report.Errors(), 3);
  engine::Assets none(TEST_FIXTURES_DIR "/csv");
  // A folder without templates gives an empty list and does not throw.
  EXPECT_TRUE(TemplateCheck::CheckFolder(none, registry, registry.Lookups()).templates.empty());
}

}  // namespace
