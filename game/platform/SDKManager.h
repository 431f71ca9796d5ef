#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/Leaderboard.h"
#include "engine/platform/PlatformUser.h"
#include "engine/tasks/Task.h"

// The game's one door to the game platform: it starts the platform at start-up, tells the login
// whether a user is signed in, signs the user in, keeps that user, writes the player's achievement
// points to the cloud leaderboard at the end of a run and reads the leaderboard back for its
// window. It shows nothing and keeps no game state. Main thread only.
class SDKManager : public engine::Behaviour {
 public:
  using Row = engine::platform::LeaderboardRow;
  using Statistics = std::map<std::string, double>;

  static inline const std::string Statistic = "AchievementPoints";
  static inline const std::string MemberClass = "_User";
  static inline const std::vector<std::string> UserKeys{"username", "nickname"};
  static constexpr int TopLimit = 50;
  static constexpr int OwnLimit = 1;
  static constexpr int Version = -1;
  static constexpr int Skip = 0;

  // The signed-in user, or none: set by CheckLogin (to what the platform reports) and by a
  // successful Login.
  std::optional<engine::platform::PlatformUser> m_PlatformUser;

  // Starts the platform with the build's settings; a bad setting is a PlatformError naming it.
  void InitSDK();
  void InitSDK(const std::string& clientID, const std::string& clientToken, const std::string& serverURL);

  engine::Task<bool> CheckLogin(bool isDebug);
  // Every error becomes false (a sequence whose object is gone still ends).
  engine::Task<bool> Login(bool isDebug);
  // Fire and forget: a failure reaches only the log.
  void PushRankPoint(int point);
  engine::Task<std::vector<Row>> PullRankList();
  engine::Task<std::vector<Row>> PullPlayerRank();

  engine::Task<bool> SetAchievementData(std::string dataName, double dataValue, bool isDebug);
  engine::Task<std::optional<Statistics>> GetAchievementData(bool isDebug, std::string userName);
  engine::Task<std::optional<Statistics>> GetAchievementData(bool isDebug, engine::platform::PlatformUser user);
  engine::Task<std::optional<Statistics>> GetAchievementData(bool isDebug);

 private:
  // The leaderboard's member of the signed-in user; a PlatformError when nobody is signed in.
  engine::platform::LeaderboardUser Member() const;
  static engine::platform::LeaderboardUser MemberOf(const engine::platform::PlatformUser& user);
  engine::Task<> Push(engine::platform::LeaderboardUser member, double point);
  // Awaits a read of statistics: logs them (debug), or logs the error and gives none.
  engine::Task<std::optional<Statistics>> Read(bool isDebug, engine::Task<Statistics> read);
};
