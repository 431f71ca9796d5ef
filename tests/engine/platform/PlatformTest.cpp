/*
 * Checks that the engine builds the platform from the files named in its options, and that the
 * platform's services then answer from them. Both files are read while the object is being made,
 * so they must be on disk before the engine or Platform is constructed. A bad file makes
 * construction throw and leaves the current platform as it was.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/platform/DevSettings.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformFileError.h"
#include "tests/engine/save/TempFolder.h"
#include "tests/engine/tasks/AwaitTask.h"

namespace {

using engine::platform::LeaderboardService;
using engine::platform::Platform;
using engine::platform::PlatformFileError;

TEST(PlatformTest, TheEngineHoldsThePlatformMadeFromItsFilesAndTheStandInsAnswerTheirOutcomes) {
  TempFolder folder;
  auto outcomes = folder.Path() / "outcomes.json";
  std::ofstream(outcomes) << R"({"signIn": {"login": "cancel", "nickname": "甲"},
                                 "leaderboard": {"seed": [{"username": "a", "value": 1}]},
                                 "antiAddiction": {"results": [{"code": 1001}]}})";
  engine::Engine::Options options;
  options.platform.saveFolder = folder.Path();
  options.platform.settingsFile = DevPlatformSettings();
  options.platform.outcomesFile = outcomes;
  engine::Engine e(std::move(options));
  Platform& p = Platform::Current();
  EXPECT_EQ(&p, &e.GetPlatform());
  EXPECT_EQ(p.SaveFolder(), folder.Path());
  EXPECT_EQ(p.Settings().clientID.size(), 18u);
  // "cancel" in the file reaches the sign-in service as an error with code 80002.
  EXPECT_EQ(p.SignIn().Outcomes().login.Next()->Code(), 80002);
  EXPECT_EQ(p.SignIn().Outcomes().nickname.Next(), "甲");
  // The query gives a task, so the engine's loop is passed along to finish it. The seeded user has
  // the only row, and row 0 is read only after the count is asserted.
  auto rows = AwaitTask(e.GetLoop(), p.GetLeaderboard().Results(LeaderboardService::Handle("分数", "_User"), -1, 0, 5,
                                                                 {"username"}));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].user["username"], "a");
  EXPECT_EQ(p.AntiAddiction().Outcomes().results.Next().at(0).code, 1001);
}

TEST(PlatformTest, WithoutFilesEverythingSucceedsAndABadFileStopsTheMaking) {
  Platform plain({});
  // Without a settings file the settings stay empty and are not refused, though the same fields
  // are required once a file is given.
  EXPECT_TRUE(plain.Settings().clientID.empty());
  EXPECT_FALSE(plain.SignIn().Outcomes().login.Next().has_value());

  TempFolder folder;
  auto bad = folder.Path() / "bad.json";
  std::ofstream(bad) << R"({"signIn": {"delayMs": "soon"}})";
  Platform::Options options;
  options.outcomesFile = bad;
  EXPECT_THROW(Platform{options}, PlatformFileError);
  // Cleared so that the second refusal can come only from the missing settings file and not from
  // the bad outcomes again.
  options.outcomesFile.clear();
  options.settingsFile = folder.Path() / "none.json";
  EXPECT_THROW(Platform{options}, PlatformFileError);
  // Neither failed attempt replaced the platform that was already there; it must stay alive up to
  // this line for the comparison to mean anything.
  EXPECT_EQ(Platform::CurrentOrNull(), &plain);
}

}  // namespace
