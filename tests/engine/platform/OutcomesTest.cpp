/*
 * Loads outcome files written by the tests and checks what comes back, and for refused files the
 * wording of the error. A test passes JSON text to the fixture, which puts it in a temporary
 * folder and hands the path to Outcomes::Load. Accepted files are checked through Next(), which
 * moves along a list on successive calls and then stays on the last item, so the order of the
 * expectations matters. Refused files are run from tables that pair a text with the start of its
 * message: the file, then the key path, then the reason.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/platform/Outcomes.h"
#include "engine/platform/PlatformFileError.h"
#include "tests/engine/save/TempFolder.h"

namespace {

using engine::platform::Outcomes;
using engine::platform::OutcomeList;
using engine::platform::PlatformError;
using engine::platform::PlatformFileError;

// GoogleTest builds a new fixture for each test, so a file written in one test is not there in the
// next.
class OutcomesTest : public ::testing::Test {
 protected:
  // Writes to one fixed name, so a second call in the same test replaces the first file. A result
  // loaded earlier is kept in its own Outcomes object and can still be read afterwards.
  std::filesystem::path Write(const std::string& text) {
    auto file = folder.Path() / "outcomes.json";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the path is returned. Binary mode keeps the bytes as given, which the line and column
    // numbers in the JSON errors depend on.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  // The message a file fails with, or "" when it loads.
  std::string Failure(const std::string& text) {
    auto file = Write(text);
    // Only PlatformFileError is turned into text. Another exception type would leave this method
    // and fail the test.
    try {
      Outcomes::Load(file);
    } catch (const PlatformFileError& e) {
      return e.what();
    }
    return "";
  }
  TempFolder folder;
};

TEST_F(OutcomesTest, EveryKeyIsReadAndListsAnswerInTurnThenRepeatTheLast) {
  Outcomes o = Outcomes::Load(Write(R"({
    "signIn": {"signedIn": [null, true, false], "current": {"code": 7, "message": "断线"},
               "login": ["cancel", {"code": 9}, "ok"], "profile": "ok", "username": "u1",
               "nickname": ["甲", "乙"], "delayMs": 0},
    "leaderboard": {"update": "ok", "query": [{"code": 3, "message": "m"}, "ok"], "delayMs": [5, 6],
                    "seed": [{"username": "a", "nickname": 12, "value": 30.5}, {"username": "b", "value": 2}]},
    "antiAddiction": {"results": [{"code": 1100, "afterMs": 300}, {"code": 500, "message": "ok", "afterMs": 800}]}
  })"));
  // The list has three items, so calls one to three give null, true and false, and the fourth
  // gives false again. A JSON null arrives as an empty optional, which is different from false.
  EXPECT_EQ(o.signIn.signedIn.Next(), std::nullopt);
  EXPECT_EQ(o.signIn.signedIn.Next(), true);
  EXPECT_EQ(o.signIn.signedIn.Next(), false);
  EXPECT_EQ(o.signIn.signedIn.Next(), false);
  // A single value acts as a list of one, so the two Next() calls here read the same error, once
  // for its code and once for its message.
  EXPECT_EQ(o.signIn.current.Next()->Code(), 7);
  EXPECT_EQ(o.signIn.current.Next()->Message(), "断线");
  EXPECT_EQ(o.signIn.login.Next()->Code(), PlatformError::kCancelled);
  // Held by reference because another Next() would move on to "ok", and both the code and the
  // message of this one item are to be checked. The message was left out of the file and reads as
  // empty text.
  const auto& other = o.signIn.login.Next();
  EXPECT_EQ(other->Code(), 9);
  EXPECT_EQ(other->Message(), "");
  // Success is the absence of an error: "ok" becomes an empty optional.
  EXPECT_FALSE(o.signIn.login.Next().has_value());
  EXPECT_FALSE(o.signIn.profile.Next().has_value());
  EXPECT_EQ(o.signIn.username.Next(), "u1");
  EXPECT_EQ(o.signIn.nickname.Next(), "甲");
  EXPECT_EQ(o.signIn.nickname.Next(), "乙");
  EXPECT_EQ(o.signIn.nickname.Next(), "乙");
  EXPECT_EQ(o.signIn.delayMs.Next(), 0);

  EXPECT_FALSE(o.leaderboard.update.Next().has_value());
  EXPECT_EQ(o.leaderboard.query.Next()->Code(), 3);
  // Items() shows the whole list, so the order 5, 6 is checked without going through Next().
  EXPECT_EQ(o.leaderboard.delayMs.Items(), (std::vector<int>{5, 6}));
  ASSERT_EQ(o.leaderboard.seed.size(), 2u);
  EXPECT_EQ(o.leaderboard.seed[0].username, "a");
  EXPECT_EQ(*o.leaderboard.seed[0].nickname, nlohmann::json(12));  // kept as the number it was
  EXPECT_EQ(o.leaderboard.seed[0].value, 30.5);
  EXPECT_FALSE(o.leaderboard.seed[1].nickname.has_value());

  // A flat list of results is one answer, not a list of answers: the first Next() returns both
  // results together. Comparing addresses further down shows that the second check gets that very
  // list again.
  const auto& results = o.antiAddiction.results.Next();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].code, 1100);
  EXPECT_EQ(results[0].message, "");
  EXPECT_EQ(results[1].afterMs, 800);
  EXPECT_EQ(&o.antiAddiction.results.Next(), &results);  // every check the same
}

TEST_F(OutcomesTest, AnEmptyObjectKeepsTheDefaultsAndAListOfListsGivesEachCheckItsOwn) {
  Outcomes d = Outcomes::Load(Write("{}"));
  EXPECT_EQ(d.signIn.delayMs.Next(), 100);
  EXPECT_EQ(d.signIn.username.Next(), "player");
  EXPECT_EQ(d.signIn.nickname.Next(), "深渊旅人");
  EXPECT_EQ(d.leaderboard.delayMs.Next(), 100);
  // With no file setting, a check gets one result, code 500 after 300 ms.
  const auto& r = d.antiAddiction.results.Next();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].code, 500);
  EXPECT_EQ(r[0].afterMs, 300);

  // When the items are themselves lists, they are handed out one per check: the first check gets
  // code 1001, the second gets the empty list, and the third repeats that empty list. An empty
  // inner list is therefore allowed, while an empty list of login outcomes is refused in the next
  // test.
  Outcomes o = Outcomes::Load(Write(R"({"antiAddiction": {"results": [[{"code": 1001}], []]}})"));
  EXPECT_EQ(o.antiAddiction.results.Next()[0].code, 1001);
  EXPECT_TRUE(o.antiAddiction.results.Next().empty());
  EXPECT_TRUE(o.antiAddiction.results.Next().empty());
}

TEST_F(OutcomesTest, ABadFileIsRefusedNamingTheFileAndTheKeyPath) {
  struct Case {
    const char* text;
    const char* message;  // after "<file>: "
  };
  // The positions count from 1. The first text is 11 characters long, so its error is at column
  // 12, just past the end; in the second, column 26 is the brace that stands where the "e" of
  // "true" belongs; in the third, column 28 is the last digit of a number too large for a double.
  // 4294967296 is 2 to the power of 32, one more than 32 bits can hold, and must be refused rather
  // than wrapped to 0. In the mixed results list the first item is a list, so the second must be
  // one too.
  const Case cases[] = {
      {R"({"signIn": )", "no valid JSON at line 1, column 12"},
      {"{\n  \"signIn\": {\"login\": tru}\n}", "no valid JSON at line 2, column 26"},
      {R"({"signIn": {"delayMs": 1e999}})", "no valid JSON at line 1, column 28"},
      {"[]", "must be an object"},
      {R"({"signin": {}})", "signin: unknown key"},
      {R"({"signIn": {"logn": "ok"}})", "signIn.logn: unknown key"},
      {R"({"signIn": {"login": "cancl"}})", R"(signIn.login: must be "ok", "cancel" or {code, message})"},
      {R"({"signIn": {"profile": "cancel"}})", R"(signIn.profile: must be "ok" or {code, message})"},
      {R"({"signIn": {"login": ["ok", {"code": "1"}]}})", "signIn.login[1].code: must be a whole number"},
      {R"({"signIn": {"login": {"message": "x"}}})", "signIn.login.code: is missing"},
      {R"({"signIn": {"login": {"code": 1, "msg": "x"}}})", "signIn.login.msg: unknown key"},
      {R"({"signIn": {"login": {"code": 4294967296}}})", "signIn.login.code: must be a whole number"},
      {R"({"signIn": {"login": []}})", "signIn.login: an empty list gives no outcome"},
      {R"({"signIn": {"signedIn": "yes"}})", "signIn.signedIn: must be true, false or null"},
      {R"({"signIn": {"username": ""}})", "signIn.username: must not be empty"},
      {R"({"signIn": {"nickname": [1]}})", "signIn.nickname[0]: must be a text"},
      {R"({"signIn": {"delayMs": -1}})", "signIn.delayMs: must be a whole number from 0 to 86400000"},
      {R"({"signIn": {"delayMs": 1.5}})", "signIn.delayMs: must be a whole number"},
      {R"({"leaderboard": {"seed": {"username": "a"}}})", "leaderboard.seed: must be a list of rows"},
      {R"({"leaderboard": {"seed": [{"username": "a"}]}})", "leaderboard.seed[0].value: is missing"},
      {R"({"leaderboard": {"seed": [{"username": "a", "value": "1"}]}})", "leaderboard.seed[0].value: must be a number"},
      {R"({"leaderboard": {"seed": [{"username": "a", "value": 1}, {"username": "a", "value": 2}]}})",
       "leaderboard.seed[1].username: names a user of an earlier row"},
      {R"({"leaderboard": {"query": "cancel"}})", "leaderboard.query: must be"},
      {R"({"antiAddiction": {"results": {"code": 500}}})", "antiAddiction.results: must be a list of results"},
      {R"({"antiAddiction": {"results": [{"afterMs": 5}]}})", "antiAddiction.results[0].code: is missing"},
      {R"({"antiAddiction": {"results": [{"code": 1, "afterMs": 50}, {"code": 2, "afterMs": 40}]}})",
       "antiAddiction.results[1].afterMs: must not come before the previous result's"},
      {R"({"antiAddiction": {"results": [[{"code": 1}], {"code": 2}]}})",
       "antiAddiction.results[1]: must be a list of results"},
      {R"({"antiAddiction": {"delayMs": 1}})", "antiAddiction.delayMs: unknown key"},
  };
  // Must be the same path that Write uses, since the messages start with it.
  std::string prefix = (folder.Path() / "outcomes.json").string() + ": ";
  for (const Case& c : cases) {
    std::string message = Failure(c.text);
    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // test. It lets an entry give just the beginning of a message, as "leaderboard.query: must be"
    // does. A file that loads gives "", which fails here as well.
    EXPECT_EQ(message.rfind(prefix + c.message, 0), 0u) << c.text << "\n  gave: " << message;
  }
  // The counter-check: a file that loads does come back as "", so the messages above really stem
  // from the refused texts.
  EXPECT_EQ(std::string(Failure("{}")), "");
}

TEST_F(OutcomesTest, TheAdStandInsReadTheirStartsAndVideosAndKeepTheirDefaults) {
  using engine::platform::VideoOutcome;
  Outcomes o = Outcomes::Load(Write(R"({
    "rewardVideo": {"start": {"fail": "网络不可用"},
                    "videos": [{"seconds": 3}, {"load": "never"}, {"load": {"code": 40001, "message": "没有可用的广告"}, "loadMs": 0},
                               {"end": "playError"}, {"end": "silent"}, {"end": "unverified"}]},
    "platformAd": {"start": "never", "startMs": 50, "videos": {"end": "verified", "load": "ok"}}
  })"));
  // A failed start is held as its message, and a start that succeeds as an empty optional, as the
  // defaults below show.
  EXPECT_EQ(o.rewardVideo.start.Next(), std::optional<std::string>("网络不可用"));
  const auto& videos = o.rewardVideo.videos.Items();
  ASSERT_EQ(videos.size(), 6u);
  EXPECT_EQ(videos[0].seconds, 3);
  // The first entry sets only its seconds; the other fields keep the defaults of a video: loaded
  // without error after 500 ms and verified at its end.
  EXPECT_EQ(videos[0].loadMs, 500);
  EXPECT_EQ(videos[0].load, VideoOutcome::Load::Ok);
  EXPECT_EQ(videos[0].end, VideoOutcome::End::Verified);
  EXPECT_EQ(videos[1].load, VideoOutcome::Load::Never);
  // An object under "load" selects Error and supplies the code and message, while the texts "ok"
  // and "never" select the other two states.
  EXPECT_EQ(videos[2].load, VideoOutcome::Load::Error);
  EXPECT_EQ(videos[2].errorCode, 40001);
  EXPECT_EQ(videos[2].errorMessage, "没有可用的广告");
  EXPECT_EQ(videos[2].loadMs, 0);
  EXPECT_EQ(videos[3].end, VideoOutcome::End::PlayError);
  EXPECT_EQ(videos[4].end, VideoOutcome::End::Silent);
  EXPECT_EQ(videos[5].end, VideoOutcome::End::Unverified);
  // This start is an enum with no room for a message, which is why {"fail": ...} is accepted for
  // rewardVideo but refused for platformAd in the table below.
  EXPECT_EQ(o.platformAd.start.Next(), engine::platform::PlatformAdOutcomes::Start::Never);
  EXPECT_EQ(o.platformAd.startMs.Next(), 50);
  // Here "videos" is one object instead of a list, and its missing seconds become 15.
  EXPECT_EQ(o.platformAd.videos.Next().seconds, 15);

  Outcomes d = Outcomes::Load(Write("{}"));
  EXPECT_EQ(d.rewardVideo.start.Next(), std::nullopt);
  EXPECT_EQ(d.rewardVideo.videos.Next().seconds, 15);
  EXPECT_EQ(d.platformAd.start.Next(), engine::platform::PlatformAdOutcomes::Start::Ok);

  struct Case {
    const char* text;
    const char* message;  // after "<file>: "
  };
  // The path has an index only when the file has a list: the bad second entry is named videos[1],
  // while a lone object is named videos. The {} before that bad entry is valid, because every
  // field of a video may be left out.
  const Case cases[] = {
      {R"({"rewardVideo": {"start": "fail"}})", R"(rewardVideo.start: must be "ok" or {"fail": message})"},
      {R"({"rewardVideo": {"start": {"fail": 1}}})", "rewardVideo.start.fail: must be a text"},
      {R"({"rewardVideo": {"start": {"fail": "x", "code": 1}}})", "rewardVideo.start.code: unknown key"},
      {R"({"rewardVideo": {"videos": [{}, {"load": "later"}]}})", R"(rewardVideo.videos[1].load: must be "ok", "never" or {code, message})"},
      {R"({"rewardVideo": {"videos": {"load": {"message": "m"}}}})", "rewardVideo.videos.load.code: is missing"},
      {R"({"rewardVideo": {"videos": {"seconds": 0}}})", "rewardVideo.videos.seconds: must be a whole number from 1 to 3600"},
      {R"({"rewardVideo": {"videos": {"loadMs": -5}}})", "rewardVideo.videos.loadMs: must be a whole number from 0"},
      {R"({"rewardVideo": {"videos": {"end": "skipped"}}})", R"(rewardVideo.videos.end: must be "verified", "unverified", "playError" or "silent")"},
      {R"({"rewardVideo": {"videos": {"secs": 3}}})", "rewardVideo.videos.secs: unknown key"},
      {R"({"rewardVideo": {"videos": []}})", "rewardVideo.videos: an empty list gives no outcome"},
      {R"({"platformAd": {"start": {"fail": "x"}}})", R"(platformAd.start: must be "ok" or "never")"},
      {R"({"platformAd": {"startMs": "soon"}})", "platformAd.startMs: must be a whole number"},
      {R"({"platformAd": {"videos": [{"end": 1}]}})", "platformAd.videos[0].end: must be"},
  };
  std::string prefix = (folder.Path() / "outcomes.json").string() + ": ";
  for (const Case& c : cases) {
    std::string message = Failure(c.text);
    EXPECT_EQ(message.rfind(prefix + c.message, 0), 0u) << c.text << "\n  gave: " << message;
  }
}

TEST_F(OutcomesTest, AMissingFileIsRefusedNamingIt) {
  auto missing = folder.Path() / "none.json";
  try {
    Outcomes::Load(missing);
    FAIL() << "a missing file loaded";
  } catch (const PlatformFileError& e) {
    // Compared in full, not just at the start, so nothing may follow the reason.
    EXPECT_EQ(std::string(e.what()), missing.string() + ": cannot be read");
  }
}

}  // namespace
