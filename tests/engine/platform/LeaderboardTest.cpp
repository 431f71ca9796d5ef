// The local leaderboard: what updates keep, how rows are ranked and cut, which user keys come
// back with which JSON types, the set outcomes, and a file that is no database.
#include "engine/platform/Leaderboard.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "tests/engine/save/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::platform::Leaderboard;
using engine::platform::LeaderboardFailure;
using engine::platform::LeaderboardRow;
using engine::platform::LeaderboardSeedRow;
using engine::platform::LeaderboardUser;

const std::vector<std::string> kKeys{"username", "nickname"};
constexpr const char* kPoints = "AchievementPoints";

// Derives id and nickname from the name, so a user built twice from one name is the same user. The
// id differs from the name, so a test can tell whether the id itself was logged.
LeaderboardUser User(const std::string& name) { return {"id-" + name, name, nlohmann::json(name + "的昵称")}; }

class LeaderboardTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::AddSink(log); }
  void TearDown() override { engine::Log::RemoveSink(log); }

  std::vector<LeaderboardRow> Top(int limit = 50, int skip = 0) {
    auto reply = board->Results(Leaderboard::Handle(kPoints, "_User"), -1, skip, limit, kKeys);
    // The message is streamed only when the expectation fails, so the empty failure of a good
    // reply is not dereferenced.
    EXPECT_FALSE(reply.failure) << reply.failure->message;
    return reply.value;
  }
  std::vector<LeaderboardRow> Around(const LeaderboardUser& user, int limit) {
    auto reply = board->ResultsAround(Leaderboard::Handle(kPoints, "_User"), user, -1, 0, limit, kKeys);
    EXPECT_FALSE(reply.failure) << reply.failure->message;
    return reply.value;
  }
  // Writes one statistic and expects success: the update returns a failure, which is empty when it
  // worked. Without overwrite a smaller value is accepted but changes nothing.
  void Push(const LeaderboardUser& user, double value, bool overwrite = false) {
    EXPECT_FALSE(board->UpdateStatistics(user, {{kPoints, value}}, overwrite));
  }
  // Users u0, u1, ... with values count-1 down to 0, so ui has rank i.
  void Fill(int count) {
    for (int i = 0; i < count; ++i) Push(User("u" + std::to_string(i)), count - 1 - i);
  }

  TempFolder folder;
  std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
  // Held by pointer so that a test can replace the board with a new one over the same folder and
  // see what was kept on disk.
  std::unique_ptr<Leaderboard> board = std::make_unique<Leaderboard>(folder.Path());
};

TEST_F(LeaderboardTest, OverwriteOffKeepsTheGreaterValueAndOverwriteOnReplaces) {
  LeaderboardUser me = User("深渊旅人");
  Push(me, 30);
  Push(me, 20);
  EXPECT_EQ(board->Statistics(me).value.at(kPoints), 30);
  Push(me, 40);
  EXPECT_EQ(board->Statistics(me).value.at(kPoints), 40);
  Push(me, 10, true);
  EXPECT_EQ(board->Statistics(me).value.at(kPoints), 10);
  Push(me, 0, true);  // a zero is written like any value
  auto stats = board->Statistics(me);
  ASSERT_EQ(stats.value.size(), 1u);
  EXPECT_EQ(stats.value.at(kPoints), 0);

  board = std::make_unique<Leaderboard>(folder.Path());  // kept in the file
  EXPECT_EQ(board->Statistics(me).value.at(kPoints), 0);
  EXPECT_TRUE(log->Contains(engine::LogType::Log, "[Platform] leaderboard: updated 深渊旅人"));
  // The log may name the user, as the line above requires, but no line may hold the id.
  for (const auto& line : log->Lines()) EXPECT_EQ(line.message.find(me.id), std::string::npos) << line.message;
}

TEST_F(LeaderboardTest, AllStatisticsOfAUserComeBackByName) {
  LeaderboardUser me = User("a");
  EXPECT_FALSE(board->UpdateStatistics(me, {{kPoints, 5}, {"Days", 12.5}}, false));
  Push(User("b"), 7);
  EXPECT_EQ(board->Statistics(me).value, (std::map<std::string, double>{{kPoints, 5}, {"Days", 12.5}}));
  // A user without statistics gets an empty map.
  EXPECT_TRUE(board->Statistics(User("nobody")).value.empty());
}

TEST_F(LeaderboardTest, TheListIsRankedFromZeroAndCutAtTheLimit) {
  EXPECT_TRUE(Top().empty());
  Fill(60);
  std::vector<LeaderboardRow> rows = Top();
  ASSERT_EQ(rows.size(), 50u);
  // Fill(60) gives u0 the value 59 and u59 the value 0, so the row at rank i holds 59 - i. Ranks
  // start at 0, and the limit drops the last ten rows.
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(rows[i].rank, i);
    EXPECT_EQ(rows[i].value, 59 - i);
    EXPECT_EQ(rows[i].user, (nlohmann::json{{"username", "u" + std::to_string(i)},
                                            {"nickname", "u" + std::to_string(i) + "的昵称"}}));
  }
  // Skipping 55 of 60 rows leaves five, fewer than the limit. Their ranks stay those of the whole
  // board and do not restart at 0.
  std::vector<LeaderboardRow> tail = Top(50, 55);
  ASSERT_EQ(tail.size(), 5u);
  EXPECT_EQ(tail.front().rank, 55);
  EXPECT_EQ(tail.front().user["username"], "u55");
}

TEST_F(LeaderboardTest, EqualValuesRankByWhoReachedThemFirst) {
  Push(User("early"), 10);
  Push(User("late"), 5);
  Push(User("middle"), 10);
  // late already had a row before middle, but reaches 10 only now, so it must rank behind middle.
  Push(User("late"), 10);
  Push(User("early"), 10);  // the same value again is not reaching it anew
  std::vector<LeaderboardRow> rows = Top();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].user["username"], "early");
  EXPECT_EQ(rows[1].user["username"], "middle");
  EXPECT_EQ(rows[2].user["username"], "late");

  board = std::make_unique<Leaderboard>(folder.Path());  // the order survives a new start
  // new reaches 10 after the reopening and must come last, so the order of arrival has to continue
  // from what was stored.
  Push(User("new"), 10);
  EXPECT_EQ(Top().back().user["username"], "new");
}

TEST_F(LeaderboardTest, OnlyTheAskedUserKeysComeBackWithTheirStoredTypes) {
  // The nicknames are a string full of SQL syntax, a number and a null. The first must come back
  // unchanged as plain text, the second still as an integer, and the null as a row without that
  // key.
  board->Seed(kPoints, {{"injector", "x'); DROP TABLE users;--", 3},
                        {"numbered", 42, 2},
                        {"nameless", nullptr, 1}});
  auto handle = Leaderboard::Handle(kPoints, "_User");
  std::vector<LeaderboardRow> rows = board->Results(handle, -1, 0, 50, kKeys).value;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].user, (nlohmann::json{{"username", "injector"}, {"nickname", "x'); DROP TABLE users;--"}}));
  EXPECT_TRUE(rows[0].user["nickname"].is_string());
  EXPECT_EQ(rows[1].user["nickname"], 42);
  EXPECT_TRUE(rows[1].user["nickname"].is_number_integer());
  EXPECT_EQ(rows[2].user, (nlohmann::json{{"username", "nameless"}}));

  EXPECT_EQ(board->Results(handle, -1, 0, 1, {"nickname"}).value[0].user,
            (nlohmann::json{{"nickname", "x'); DROP TABLE users;--"}}));
  // Asking for no keys gives an empty object, not null; a key with no stored value, like openid
  // here, is left out in the same way.
  EXPECT_EQ(board->Results(handle, -1, 0, 1, {}).value[0].user, nlohmann::json::object());
  EXPECT_EQ(board->Results(handle, -1, 0, 1, {"openid"}).value[0].user, nlohmann::json::object());
}

TEST_F(LeaderboardTest, SeedingAgainReplacesTheSeededRow) {
  board->Seed(kPoints, {{"seeded", "甲", 50}});
  // Unlike an update without overwrite, seeding lets the lower 20 replace 50, and the nickname
  // changes with it.
  board->Seed(kPoints, {{"seeded", "乙", 20}});
  std::vector<LeaderboardRow> rows = Top();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].value, 20);
  EXPECT_EQ(rows[0].user["nickname"], "乙");
  EXPECT_TRUE(log->Contains(engine::LogType::Log, "[Platform] leaderboard: seeded 1 rows of AchievementPoints"));
}

TEST_F(LeaderboardTest, RowsAroundAUserAreTheWindowHoldingItsRow) {
  // On an empty board the user has no row; that is an empty list, not a failure.
  EXPECT_TRUE(Around(User("u3"), 1).empty());
  Fill(10);
  struct Case {
    std::string user;
    int limit;
    std::vector<int> ranks;
  };
  // The window is centred on the user, and an even limit puts the extra row after it: u4 with
  // limit 4 gives 3 to 6. At either end it shifts to stay full: u8 with limit 5 would cover 6 to
  // 10, but the last rank is 9, so it becomes 5 to 9. A limit above the row count gives the whole
  // board.
  for (const Case& c : std::vector<Case>{{"u4", 1, {4}},
                                        {"u4", 3, {3, 4, 5}},
                                        {"u4", 4, {3, 4, 5, 6}},
                                        {"u0", 3, {0, 1, 2}},
                                        {"u9", 3, {7, 8, 9}},
                                        {"u8", 5, {5, 6, 7, 8, 9}},
                                        {"u2", 20, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                        {"nobody", 1, {}}}) {
    std::vector<int> ranks;
    for (const LeaderboardRow& row : Around(User(c.user), c.limit)) {
      // Fill made ui hold rank i, so the name must match the rank in each row.
      EXPECT_EQ(row.user["username"], "u" + std::to_string(row.rank));
      ranks.push_back(row.rank);
    }
    EXPECT_EQ(ranks, c.ranks) << c.user << " limit " << c.limit;
  }
  std::vector<LeaderboardRow> mine = Around(User("u6"), 1);
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(mine[0].value, 3);
  EXPECT_EQ(mine[0].user, (nlohmann::json{{"username", "u6"}, {"nickname", "u6的昵称"}}));
}

TEST_F(LeaderboardTest, SetOutcomesAreTakenInTurnAndTheLastRepeats) {
  LeaderboardFailure busy{9001, "服务繁忙"};
  // An empty entry lets the call go through and a failure is returned in its place. The first
  // update therefore works, the second fails, and the third fails again because the last entry
  // repeats.
  board->SetUpdateOutcomes({std::nullopt, busy});
  LeaderboardUser me = User("me");
  EXPECT_FALSE(board->UpdateStatistics(me, {{kPoints, 1}}, false));
  EXPECT_EQ(board->UpdateStatistics(me, {{kPoints, 5}}, false), busy);
  EXPECT_EQ(board->UpdateStatistics(me, {{kPoints, 9}}, false), busy);
  EXPECT_TRUE(log->Contains(engine::LogType::Log, "[Platform] leaderboard: update of me failed: 9001 服务繁忙"));

  // Queries have their own list, so the failure still in force for updates does not decide their
  // outcome.
  board->SetQueryOutcomes({busy, std::nullopt});
  auto handle = Leaderboard::Handle(kPoints, "_User");
  EXPECT_EQ(board->Results(handle, -1, 0, 50, kKeys).failure, busy);
  for (int i = 0; i < 2; ++i) {
    auto rows = board->Results(handle, -1, 0, 50, kKeys);
    ASSERT_FALSE(rows.failure);
    ASSERT_EQ(rows.value.size(), 1u);
    // Had 5 or 9 been stored, the greater value would have replaced the 1.
    EXPECT_EQ(rows.value[0].value, 1);  // the failed updates wrote nothing
  }
}

TEST_F(LeaderboardTest, RequestsItCannotServeFailNamingWhat) {
  Fill(3);
  struct Case {
    std::string memberClass;
    int version;
    int skip;
    int limit;
    std::string message;
  };
  // Each case departs in one argument from a request the other tests use with success: class
  // _User, version -1, skip 0, limit 50. The message must name the argument at fault.
  for (const Case& c : std::vector<Case>{{"_Role", -1, 0, 50, "_Role"},
                                        {"_User", 2, 0, 50, "版本: 2"},
                                        {"_User", -1, -1, 50, "skip -1"},
                                        {"_User", -1, 0, -5, "limit -5"}}) {
    auto reply = board->Results(Leaderboard::Handle(kPoints, c.memberClass), c.version, c.skip, c.limit, kKeys);
    // An ASSERT, because the lines below read the failure and must not run without one.
    ASSERT_TRUE(reply.failure) << c.message;
    EXPECT_EQ(reply.failure->code, Leaderboard::kBadRequest);
    EXPECT_NE(reply.failure->message.find(c.message), std::string::npos) << reply.failure->message;
  }
  // Only the skip of 1 differs from the calls Around makes, so it is the skip that a query around
  // a user refuses.
  auto around = board->ResultsAround(Leaderboard::Handle(kPoints, "_User"), User("u1"), -1, 1, 1, kKeys);
  ASSERT_TRUE(around.failure);
  EXPECT_EQ(around.failure->code, Leaderboard::kBadRequest);
}

TEST_F(LeaderboardTest, AFileThatIsNoDatabaseIsCopiedAsideAndTheBoardStartsAfresh) {
  const std::string junk = "这不是数据库 this is not a database file at all, only text..........................";
  // The fixture built the board before this file was written, so the bad file has to be dealt with
  // by a later call.
  std::ofstream(folder.Path() / Leaderboard::kFileName, std::ios::binary) << junk;
  // This first update meets the junk file and must still succeed.
  Push(User("me"), 7);

  std::vector<fs::path> copies;
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    if (entry.path().filename().string().starts_with("Leaderboard.db.bad-")) copies.push_back(entry.path());
  ASSERT_EQ(copies.size(), 1u);
  std::ifstream in(copies[0], std::ios::binary);
  // The copy has to hold the old file byte for byte, so nothing is lost by starting afresh.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), junk);
  // The error names both the original path and the copy, so the old data can be found from the
  // log.
  EXPECT_TRUE(log->Contains(engine::LogType::Error, (folder.Path() / Leaderboard::kFileName).string()));
  EXPECT_TRUE(log->Contains(engine::LogType::Error, copies[0].string()));

  // The update that ran into the bad file is not dropped: its row is the single one on the new
  // board.
  std::vector<LeaderboardRow> rows = Top();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].user["username"], "me");
}

}  // namespace
