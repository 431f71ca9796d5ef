/*
 * Runs a SignInService on an engine loop against a profile file in a temporary folder, and checks
 * what its calls answer, what the file holds and what the log says. The fixture shares a capture
 * sink, the engine, the folder and a count of openids made. A typical test builds a started
 * service, scripts its answers through Outcomes() where the defaults won't do, then awaits the
 * returned task on the loop. Building a second service on the same folder stands for the next
 * start of the game.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformError.h"
#include "engine/platform/SignInService.h"
#include "engine/tasks/SequenceCancelled.h"
#include "engine/tasks/Task.h"
#include "tests/engine/save/TempFolder.h"
#include "tests/engine/tasks/AwaitTask.h"

namespace {

using engine::Task;
using engine::platform::CallOutcome;
using engine::platform::OutcomeList;
using engine::platform::PlatformError;
using engine::platform::PlatformProfile;
using engine::platform::PlatformUser;
using engine::platform::ProfileFile;
using engine::platform::SignInConfig;
using engine::platform::SignInService;

// Start must accept these values: one test changes nothing but the client ID, to "short", and
// expects a throw.
const SignInConfig kConfig{"abcdefghij01234567", "ABCDEFGHIJabcdefghij01234567890123456789", "https://api.example.test"};
// Fixed, so that tests can search the profile and the log for it. It has the form
// ProfileFile::IsOpenid asks for: 32 lowercase hex digits.
const std::string kOpenid = "0123456789abcdef0123456789abcdef";

// The task is taken by value and moved on, so a named task is passed with std::move and is spent
// afterwards.
template <class T>
T Await(engine::Loop& loop, Task<T> task) {
  return AwaitTask(loop, std::move(task));
}

class SignInServiceTest : public ::testing::Test {
 protected:
  // The sink goes in before a service exists, so what Start logs is captured too. At 1000 frames a
  // second a frame aims at 1 ms, fine enough to tell 90 ms from 100.
  void SetUp() override {
    engine::Log::AddSink(sink);
    e.GetLoop().SetTargetFrameRate(1000);
  }
  // The log is shared by the whole process, so a sink left in it would go on collecting in later
  // tests.
  void TearDown() override { engine::Log::RemoveSink(sink); }

  // The openid maker captures the fixture, so the service must not outlive it. A second call reads
  // whatever the first service left in the folder.
  std::unique_ptr<SignInService> Started() {
    auto s = std::make_unique<SignInService>(ProfileFile(folder.Path(), {}), [this] {
      ++openidsMade;
      return kOpenid;
    });
    s->Start(kConfig);
    return s;
  }
  // A missing file reads as an empty text, so a search for the openid then fails instead of
  // throwing.
  std::string ProfileText() {
    std::ifstream in(folder.Path() / ProfileFile::kFileName);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string LogText() {
    std::string all;
    for (const auto& line : sink->Lines()) all += line.message + "\n";
    return all;
  }

  std::shared_ptr<engine::CaptureSink> sink = std::make_shared<engine::CaptureSink>();
  engine::Engine e{{}};
  TempFolder folder;
  int openidsMade = 0;
};

TEST_F(SignInServiceTest, AFreshFolderHasNobodyUntilTheSignInWhichMakesTheOpenidKeptAcrossStarts) {
  auto s = Started();
  Task<std::optional<PlatformUser>> current = s->CurrentUser();
  // 90 ms falls short of the 100 ms delay, so the task must still be open; the Await below runs
  // the rest.
  e.GetLoop().RunFor(90);
  EXPECT_FALSE(current.Done()) << "answered before its 100 ms";
  EXPECT_EQ(Await(e.GetLoop(), std::move(current)), std::nullopt);
  // The inner catch checks the code and throws again, because EXPECT_THROW needs to see the
  // exception. A call that doesn't throw at all fails here as well.
  EXPECT_THROW(
      {
        try {
          Await(e.GetLoop(), s->FetchProfile());
        } catch (const PlatformError& err) {
          EXPECT_EQ(err.Code(), PlatformError::kNotSignedIn);
          throw;
        }
      },
      PlatformError);

  PlatformUser user = Await(e.GetLoop(), s->SignIn());
  EXPECT_EQ(user.username, "player");
  EXPECT_EQ(user.nickname, "深渊旅人");
  PlatformProfile profile = Await(e.GetLoop(), s->FetchProfile());
  EXPECT_EQ(profile.openid, kOpenid);
  EXPECT_NE(ProfileText().find(kOpenid), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "PlatformProfile.json.tmp"));

  // The next start on the folder: still signed in, the same openid, none made again.
  s.reset();
  auto again = Started();
  auto current2 = Await(e.GetLoop(), again->CurrentUser());
  ASSERT_TRUE(current2.has_value());
  EXPECT_EQ(current2->nickname, "深渊旅人");
  // The nickname may change with a later sign-in while the openid may not: it comes from the
  // folder, so the maker's count stays at 1 over two services and two sign-ins.
  again->Outcomes().nickname = OutcomeList<std::string>(std::string("新名字"));
  EXPECT_EQ(Await(e.GetLoop(), again->SignIn()).nickname, "新名字");
  EXPECT_EQ(Await(e.GetLoop(), again->FetchProfile()).openid, kOpenid);
  EXPECT_EQ(openidsMade, 1);

  std::string log = LogText();
  // Finding this line first shows that the log was captured, so the absences checked next are not
  // those of an empty log.
  EXPECT_NE(log.find("[Platform] sign-in: signed in as 深渊旅人"), std::string::npos) << log;
  for (const std::string& secret : {kOpenid, kConfig.clientID, kConfig.clientToken, kConfig.serverURL})
    EXPECT_EQ(log.find(secret), std::string::npos) << secret << " reached the log:\n" << log;
}

// The login and delay lists advance together, one entry a call: cancelled with no delay, code 42
// after 250 ms, signed in after 100 ms.
TEST_F(SignInServiceTest, EachCallAnswersItsOutcomeInTurn) {
  auto s = Started();
  s->Outcomes().login = OutcomeList<CallOutcome>({PlatformError::Cancelled(), PlatformError(42, "网络错误"), CallOutcome{}});
  s->Outcomes().delayMs = OutcomeList<int>({0, 250, 100});
  struct Expect {
    int code;  // 0: signed in
    const char* message;
  };
  for (Expect x : {Expect{80002, "用户取消登录"}, Expect{42, "网络错误"}, Expect{0, ""}}) {
    try {
      Await(e.GetLoop(), s->SignIn());
      // Reached when the call succeeds, so an expected 80002 or 42 fails here; an unexpected error
      // fails on its code in the catch.
      EXPECT_EQ(x.code, 0);
    } catch (const PlatformError& err) {
      EXPECT_EQ(err.Code(), x.code);
      EXPECT_EQ(err.Message(), x.message);
    }
  }
  EXPECT_NE(LogText().find("[Platform] sign-in: cancelled by the player"), std::string::npos);
  EXPECT_NE(LogText().find("[Platform] sign-in: the sign-in failed with code 42"), std::string::npos);

  // The current-user call: its error first, then what signedIn says over the profile.
  s->Outcomes().current = OutcomeList<CallOutcome>({PlatformError(5, "x"), CallOutcome{}});
  // The failing first call uses up an entry here too, which is why false meets the second call.
  // The third call has no third entry in the current list and must still succeed.
  s->Outcomes().signedIn = OutcomeList<std::optional<bool>>({std::nullopt, false, std::nullopt});
  EXPECT_THROW(Await(e.GetLoop(), s->CurrentUser()), PlatformError);
  EXPECT_EQ(Await(e.GetLoop(), s->CurrentUser()), std::nullopt);  // false: nobody, whatever the profile says
  EXPECT_TRUE(Await(e.GetLoop(), s->CurrentUser()).has_value());
  s->Outcomes().profile = OutcomeList<CallOutcome>(PlatformError(6, "y"));
  EXPECT_THROW(Await(e.GetLoop(), s->FetchProfile()), PlatformError);
}

// Here CurrentUser, with no SignIn before it, has to create the profile; FetchProfile would
// otherwise throw kNotSignedIn as in the first test.
TEST_F(SignInServiceTest, SignedInTrueOnAFreshFolderMakesTheUserAtOnce) {
  auto s = Started();
  s->Outcomes().signedIn = OutcomeList<std::optional<bool>>(std::optional<bool>(true));
  auto user = Await(e.GetLoop(), s->CurrentUser());
  ASSERT_TRUE(user.has_value());
  EXPECT_EQ(user->username, "player");
  EXPECT_EQ(Await(e.GetLoop(), s->FetchProfile()).openid, kOpenid);
}

TEST_F(SignInServiceTest, ACorruptProfileIsCopiedAsideNamedAndTheServiceStartsAfresh) {
  // One text is no JSON, one has an openid of the wrong form, and one lacks the signedIn member.
  const std::string bad[] = {
      "{not json",
      R"({"openid": "ABC", "username": "u", "nickname": "n", "signedIn": true})",
      R"({"openid": "0123456789abcdef0123456789abcdef", "username": "u", "nickname": "n"})",
  };
  for (const std::string& text : bad) {
    // Each text gets an empty folder and a cleared sink, so neither copies nor errors of the
    // previous one can satisfy the checks.
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directories(folder.Path());
    std::ofstream(folder.Path() / ProfileFile::kFileName) << text;
    sink->Clear();
    auto s = Started();
    EXPECT_TRUE(sink->Contains(engine::LogType::Error, (folder.Path() / ProfileFile::kFileName).string())) << text;
    EXPECT_TRUE(sink->Contains(engine::LogType::Error, "copied aside as")) << text;
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      // rfind from position 0 is a prefix test. The copy must hold the bad text unchanged, since
      // the sign-in below writes a new profile.
      if (entry.path().filename().string().rfind("PlatformProfile.json.bad-", 0) == 0) {
        ++copies;
        std::ifstream in(entry.path());
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
      }
    }
    EXPECT_EQ(copies, 1) << text;
    EXPECT_EQ(Await(e.GetLoop(), s->CurrentUser()), std::nullopt);
    Await(e.GetLoop(), s->SignIn());
    EXPECT_NE(ProfileText().find(kOpenid), std::string::npos);
  }
}

TEST_F(SignInServiceTest, CallsBeforeTheStartAndAnswersAfterTheServiceIsGoneFail) {
  SignInService idle(ProfileFile(folder.Path(), {}));
  // Nothing is awaited: the exception has to come from the call itself, not from its task.
  EXPECT_THROW((void)idle.CurrentUser(), PlatformError);
  EXPECT_THROW(idle.Start({"short", kConfig.clientToken, kConfig.serverURL}), PlatformError);
  EXPECT_FALSE(idle.Started());

  auto s = Started();
  Task<PlatformUser> pending = s->SignIn();
  // The test still owns the task, so it outlives the service and must end in SequenceCancelled
  // instead of waiting for an answer that can't come.
  s.reset();
  EXPECT_THROW(Await(e.GetLoop(), std::move(pending)), engine::SequenceCancelled);
}

TEST_F(SignInServiceTest, AProfileThatCannotBeWrittenIsLoggedAndTheSignInStillAnswers) {
  // A plain file stands where the profile's folder should be, so no file can be created beneath it
  // and the write fails.
  auto blocked = folder.Path() / "blocked";
  std::ofstream(blocked) << "a file where the folder should be";
  SignInService s(ProfileFile(blocked, {}), [] { return kOpenid; });
  s.Start(kConfig);
  EXPECT_EQ(Await(e.GetLoop(), s.SignIn()).nickname, "深渊旅人");
  EXPECT_TRUE(sink->Contains(engine::LogType::Error, "the profile could not be written"));
  EXPECT_EQ(Await(e.GetLoop(), s.FetchProfile()).openid, kOpenid);  // kept for this run
}

TEST(SignInServiceOpenidTest, ARandomOpenidIs32LowercaseHexDigits) {
  std::string a = SignInService::RandomOpenid();
  EXPECT_TRUE(ProfileFile::IsOpenid(a)) << a;
  EXPECT_NE(a, SignInService::RandomOpenid());
}

}  // namespace
