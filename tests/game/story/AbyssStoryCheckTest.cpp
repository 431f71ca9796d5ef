// The abyss's own content checks: a story per layer, a location row per layer, no end of the
// layer's story in the last layer, and no test of a mark that no layer sets.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/fsm/CheckReport.h"
#include "engine/fsm/TemplateCheck.h"
#include "game/data/JsReader.h"
#include "game/story/AbyssStoryCheck.h"
#include "game/story/StoryRegistry.h"
#include "tests/engine/save/TempFolder.h"

namespace {

// A content folder holding the layer stories written, all nine location rows unless told.
class AbyssStoryCheckTest : public ::testing::Test {
 protected:
  AbyssStoryCheckTest() {
    Sys::JsReader::ClearForTests();
    for (int layer = 1; layer <= 9; ++layer) Sys::JsReader::LocationTableList.TryAdd(layer, {});
  }
  ~AbyssStoryCheckTest() override { Sys::JsReader::ClearForTests(); }

  // Layer `layer`'s story with one state "末" holding these actions.
  void Layer(int layer, const std::string& actions = "") {
    const auto path = folder.Path() / "Plot" / "Abyss" / ("AbyssLevel" + std::to_string(layer) + ".json");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << R"({"host": "Abyss", "start": "末", "states": [{"name": "末", "actions": [)" << actions
                        << "]}]}";
  }
  void Layers(int last) {
    for (int layer = 1; layer <= last; ++layer) Layer(layer);
  }
  std::vector<std::string> Lines(const std::set<std::string>& failed = {}) {
    engine::Assets assets(folder.Path());
    std::vector<std::string> templates;
    for (int layer = 1; layer <= 9; ++layer)
      if (std::filesystem::exists(folder.Path() / "Plot" / "Abyss" / ("AbyssLevel" + std::to_string(layer) + ".json")))
        templates.push_back(AbyssStoryCheck::LayerAddress(layer));
    engine::fsm::CheckReport report;
    AbyssStoryCheck::Check(assets, templates, failed, report);
    std::vector<std::string> lines;
    for (const auto& f : report.Findings()) lines.push_back((f.error ? "error: " : "warning: ") + f.text);
    return lines;
  }

  TempFolder folder;
};

TEST_F(AbyssStoryCheckTest, NineLayerStoriesWithTheirRowsCheckClean) {
  Layers(9);
  EXPECT_EQ(Lines(), std::vector<std::string>{});
}

TEST_F(AbyssStoryCheckTest, EachLayerNeedsItsStoryAndItsLocationRow) {
  Layers(7);
  Sys::JsReader::LocationTableList.Clear();
  for (int layer : {1, 2, 3, 5, 6, 7, 8, 9}) Sys::JsReader::LocationTableList.TryAdd(layer, {});
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "error: JsonL2/Place/location: no row for layer 4; the expedition shows its name, background and depth",
                         "error: Plot/Abyss/AbyssLevel8: no such story; every abyss layer from 1 to 9 needs its own",
                         "error: Plot/Abyss/AbyssLevel9: no such story; every abyss layer from 1 to 9 needs its own",
                     }));
  // A location table that failed to load has its own error.
  EXPECT_EQ(Lines({AbyssStoryCheck::LocationTable}).size(), 2u);
}

TEST_F(AbyssStoryCheckTest, OnlyTheLastLayerMayNotEndItsStory) {
  Layers(9);
  Layer(8, R"({"action": "Fsm.Abyss.流程图结束"})");
  // Told even while the story has other errors.
  Layer(9, R"({"action": "Fsm.Abyss.报告层数", "层数": 10}, {"action": "Fsm.Abyss.流程图结束"})");
  EXPECT_EQ(Lines(), std::vector<std::string>{
                         "error: Plot/Abyss/AbyssLevel9, state \"末\", action 2 \"Fsm.Abyss.流程图结束\": layer 9 is the last; "
                         "its story ends with an ending (Fsm.Abyss.结局) or on a card without options, not with the start of "
                         "another layer"});

  // The same rule over a story as loaded.
  engine::fsm::ActionRegistry registry;
  StoryRegistry::Fill(registry);
  engine::fsm::CheckReport loaded, rule;
  auto story = engine::fsm::TemplateCheck::Check(R"({"host": "Abyss", "start": "末", "states": [{"name": "末", "actions": [{"action": "Fsm.Abyss.流程图结束"}]}]})",
                                                 "Plot/Abyss/AbyssLevel9", registry, registry.Lookups(), loaded);
  ASSERT_TRUE(story);
  AbyssStoryCheck::CheckLayer(8, *story, rule);
  EXPECT_EQ(rule.Errors(), 0);
  AbyssStoryCheck::CheckLayer(9, *story, rule);
  ASSERT_EQ(rule.Errors(), 1);
  EXPECT_NE(rule.Findings()[0].text.find(R"(Plot/Abyss/AbyssLevel9, state "末", action 1 "Fsm.Abyss.流程图结束": layer 9)"),
            std::string::npos);
}

TEST_F(AbyssStoryCheckTest, AMarkTestNeedsSomeLayerToSetItsMark) {
  Layers(9);
  const auto test = [](const char* mark) {
    return std::string(R"({"action": "Fsm.Abyss.剧情标记判断", "标记名": ")") + mark +
           R"(", "运算符": "等于", "数值": 1, "条件成立执行": "是", "条件不成立执行": "否"})";
  };
  Layer(1, R"({"action": "Fsm.Abyss.剧情标记设置", "标记名": "小白喵", "标记数": 1}, {"action": "Fsm.Abyss.剧情标记自增", "标记名": "泉"})");
  // Set on an earlier or a later layer (marks carry over between expeditions), by any of the three changes.
  Layer(2, test("小白喵") + ", " + test("泉") + ", " + test("小黑喵") + ", " + test("小白猫"));
  Layer(5, R"({"action": "Fsm.Abyss.剧情标记自减", "标记名": "小黑喵"})");
  // A layer 9 ending on 结局 is clean.
  Layer(9, R"({"action": "Fsm.Abyss.结局", "结局id": 10100})");
  EXPECT_EQ(Lines(), std::vector<std::string>{
                         "error: Plot/Abyss/AbyssLevel2, state \"末\", action 4 \"Fsm.Abyss.剧情标记判断\": no abyss layer's "
                         "story sets the mark \"小白猫\", so the test would always compare 0"});
}

}  // namespace
