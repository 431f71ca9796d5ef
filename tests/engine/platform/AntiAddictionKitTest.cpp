#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/platform/AntiAddictionKit.h"
#include "engine/platform/PlatformError.h"

namespace {

using engine::platform::AntiAddictionKit;
using engine::platform::AntiAddictionOutcomes;
using engine::platform::OutcomeList;
using engine::platform::PlatformError;

const std::string kGameId = "abcdefghij01234567";
const std::string kOpenid = "0123456789abcdef0123456789abcdef";

class AntiAddictionKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::AddSink(sink);
    // Frames of 1 ms let a result land within about one frame of its due time, which the tolerance
    // of 1.01 ms in the tests relies on.
    e.GetLoop().SetTargetFrameRate(1000);
    kit->Start({kGameId, true, false}, [this](int code, const std::string& message) {
      got.emplace_back(code, message, e.GetLoop().Time() * 1000 - checkedAt);
    });
  }
  void TearDown() override { engine::Log::RemoveSink(sink); }
  void Check() {
    // Taken just before the check, since the callback subtracts it to get the delay. A second
    // check moves this origin for results still pending from the first.
    checkedAt = e.GetLoop().Time() * 1000;
    kit->Check(kOpenid, true);
  }

  std::shared_ptr<engine::CaptureSink> sink = std::make_shared<engine::CaptureSink>();
  engine::Engine e{{}};
  std::unique_ptr<AntiAddictionKit> kit = std::make_unique<AntiAddictionKit>();
  std::vector<std::tuple<int, std::string, double>> got;  // code, message, ms after the check
  double checkedAt = 0;
};

TEST_F(AntiAddictionKitTest, ByDefaultACheckPasses500After300Ms) {
  Check();
  // The result is due at 300 ms: nothing may have come after 299, and 2 ms more pass the mark.
  e.GetLoop().RunFor(299);
  EXPECT_TRUE(got.empty());
  e.GetLoop().RunFor(2);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(std::get<0>(got[0]), 500);
  EXPECT_NEAR(std::get<2>(got[0]), 300, 1.01);
  // A further second without a second entry shows that the default result is delivered once per
  // check.
  e.GetLoop().RunFor(1000);
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(AntiAddictionKitTest, ResultsComeInOrderAtTheirTimesAndEachCheckTakesTheNextList) {
  using R = AntiAddictionOutcomes::Result;
  kit->Outcomes().results = OutcomeList<AntiAddictionOutcomes::Results>(
      {{R{1100, "休息一下", 0}, R{500, "", 800}}, {R{1001, "bye", 50}}});
  Check();
  EXPECT_TRUE(got.empty()) << "a result due at once came from inside Check";
  e.GetLoop().RunFor(5);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(std::get<0>(got[0]), 1100);
  EXPECT_EQ(std::get<1>(got[0]), "休息一下");
  e.GetLoop().RunFor(900);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(std::get<0>(got[1]), 500);
  EXPECT_NEAR(std::get<2>(got[1]), 800, 1.01);  // from the check's start, not from the result before
  for (int i = 0; i < 2; ++i) {  // the last list repeats
    got.clear();
    Check();
    e.GetLoop().RunFor(100);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(std::get<0>(got[0]), 1001);
  }
}

TEST_F(AntiAddictionKitTest, AKitThatIsGoneDeliversNothing) {
  Check();
  // Destroys the kit while its result is still pending; running well past 300 ms must then not
  // reach the callback.
  kit.reset();
  e.GetLoop().RunFor(1000);
  EXPECT_TRUE(got.empty());
}

TEST_F(AntiAddictionKitTest, ReportsAreLoggedWithoutTheUserOrTheGameIdentifier) {
  Check();
  kit->EnterGame();
  kit->LeaveGame();
  kit->Exit();
  // Runs past the default 300 ms so that the result line is in the log too.
  e.GetLoop().RunFor(400);
  std::string log;
  for (const auto& line : sink->Lines()) log += line.message + "\n";
  for (const char* expected : {"[Platform] anti-addiction: enter", "[Platform] anti-addiction: leave",
                               "[Platform] anti-addiction: exit", "[Platform] anti-addiction: result 500"})
    EXPECT_NE(log.find(expected), std::string::npos) << expected << "\n" << log;
  EXPECT_EQ(log.find(kOpenid), std::string::npos);
  EXPECT_EQ(log.find(kGameId), std::string::npos);
}

TEST(AntiAddictionKitStartTest, ABadGameIdentifierIsRefusedByNameAndNothingRunsBeforeTheStart) {
  AntiAddictionKit kit;
  EXPECT_THROW(kit.Check("u", true), PlatformError);
  try {
    kit.Start({"Not-An-Id", true, false}, {});
    FAIL() << "started";
  } catch (const PlatformError& e) {
    EXPECT_EQ(e.Code(), PlatformError::kInvalidSetting);
    // Finding the text at position 0 makes this a prefix test: the message opens with the
    // setting's name, and the next check makes sure the rejected value is not repeated.
    EXPECT_EQ(e.Message().rfind("gameID ", 0), 0u);
    EXPECT_EQ(e.Message().find("Not-An-Id"), std::string::npos);
  }
  // A refused start leaves the kit in its unstarted state.
  EXPECT_FALSE(kit.Started());
}

}  // namespace
