/*
 * Checks how a template library loads, caches and attaches story templates, and how the console
 * prints the machines that result. The fixture copies the content files into a temporary folder,
 * points an engine at that copy, fills an action registry and loads the scene. Each test builds
 * its own library over the registry, so no cached template passes from one test to the next. The
 * story helpers and the log outlive a fixture, which is why the constructor resets and registers
 * them and the destructor undoes both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/console/Console.h"
#include "engine/fsm/StateMachine.h"
#include "engine/fsm/TemplateLibrary.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "tests/engine/fsm/StoryFixture.h"
#include "tests/engine/save/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A copy of the library fixture's content folder, so a test may change a template after loading it.
struct LibraryTest : ::testing::Test {
  LibraryTest() {
    story_test::Reset();
    story_test::Fill(registry);
    fs::copy(TEST_FIXTURES_DIR "/plot/library", folder.Path(), fs::copy_options::recursive);
    engine::Log::AddSink(log);
    e.GetScene().Load();
  }
  ~LibraryTest() override {
    engine::Log::RemoveSink(log);
    story_test::Reset();
  }
  // Must stay declared before the engine: members are built in this order, and the engine's
  // options read the folder's path.
  TempFolder folder;
  engine::Engine e{[this] {
    engine::Engine::Options o;
    o.contentDir = folder.Path();
    return o;
  }()};
  engine::fsm::ActionRegistry registry;
  std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
};

TEST_F(LibraryTest, ReadsAndChecksATemplateOnceAndKeepsIt) {
  engine::fsm::TemplateLibrary library(registry);
  const auto& first = library.Load("Plot/Town/Walk");
  ASSERT_NE(first.story, nullptr);
  EXPECT_EQ(first.report.Warnings(), 1) << "迷路 is sent by nothing";
  // The temporary stream closes at the end of this statement, so the broken text is on disk before
  // the next Load. Getting the same story pointer back then shows that the cached entry was used.
  std::ofstream(folder.Path() / "Plot/Town/Walk.json") << "{ broken";
  EXPECT_EQ(library.Load("Plot/Town/Walk").story, first.story);
  EXPECT_EQ(library.Cached(), 1u);

  const auto& missing = library.Load("Plot/Town/None");
  EXPECT_EQ(missing.story, nullptr);
  ASSERT_EQ(missing.report.Findings().size(), 1u);
  EXPECT_EQ(missing.report.Findings()[0].text, "Plot/Town/None: no such template (Plot/Town/None.json under the content folder)");
}

TEST_F(LibraryTest, AttachStartsNothingForABadTemplateAndLogsWarningsOnce) {
  engine::fsm::TemplateLibrary library(registry);
  auto& host = e.GetScene().Root().AddChild("Host");
  EXPECT_EQ(library.Attach(host, "Plot/Town/None"), nullptr);
  EXPECT_TRUE(host.Components().empty());
  EXPECT_TRUE(log->Contains(engine::LogType::Error, "[Fsm] Plot/Town/None: no such template"));
  // Drops the lines about the missing template, so the count below covers just the two attachments
  // of Walk.
  log->Clear();

  EXPECT_NE(library.Attach(host, "Plot/Town/Walk"), nullptr);
  EXPECT_NE(library.Attach(e.GetScene().Root().AddChild("Other"), "Plot/Town/Walk"), nullptr);
  int warnings = 0;
  // Each comparison adds 0 or 1. Walk has one warning and is attached twice, so logging it per
  // attachment would give 2.
  for (const auto& l : log->Lines()) warnings += l.type == engine::LogType::Warning;
  EXPECT_EQ(warnings, 1);
}

TEST_F(LibraryTest, TheConsoleTreeShowsTheMachineState) {
  engine::fsm::TemplateLibrary library(registry);
  auto& host = e.GetScene().Root().AddChild("Host");
  engine::fsm::StateMachine* m = library.Attach(host, "Plot/Town/Walk");
  ASSERT_NE(m, nullptr);
  std::ostringstream out;
  engine::Console console(e.GetScene(), e.GetLoop(), out);
  // No frame has run since the attachment, so this line carries no state; after one frame the same
  // command shows 广场.
  console.Execute("tree Host");
  console.Execute("frames 1");
  console.Execute("tree Host");
  story_test::senders.at(0).Send();  // back to 出门, which sends 到了 at once: 广场 again
  EXPECT_EQ(story_test::journal, (std::vector<std::string>{"出门", "出门"}));
  // A machine that fails stays attached and active but reads state=stopped, while Host keeps its
  // own state.
  ASSERT_NE(library.Attach(e.GetScene().Root().AddChild("Fallen"), "Plot/Town/Fail"), nullptr);
  console.Execute("frames 1");
  console.Execute("tree Host");
  console.Execute("tree Fallen");
  EXPECT_EQ(out.str(),
            "Host [fsm.StateMachine] active\n"
            "Host [fsm.StateMachine] active state=\"广场\"\n"
            "Host [fsm.StateMachine] active state=\"广场\"\n"
            "Fallen [fsm.StateMachine] active state=stopped\n");
}

}  // namespace
