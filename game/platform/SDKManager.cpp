/*
 * Handles platform sign-in and exchanges scores and achievement values with the leaderboard
 * service. The shared state is m_PlatformUser: CheckLogin and Login fill it, and Member converts
 * it for the leaderboard or throws when it is empty, so pushing a score or ranking around the
 * player needs a sign-in first. Achievement calls turn ordinary errors into false or nullopt,
 * whereas the rank pulls let them reach whoever awaits the task.
 */
#include "game/platform/SDKManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformError.h"
#include "engine/tasks/SequenceCancelled.h"

using engine::Log;
using engine::platform::LeaderboardService;
using engine::platform::LeaderboardUser;
using engine::platform::Platform;
using engine::platform::PlatformError;
using engine::platform::PlatformUser;

void SDKManager::InitSDK() {
  const auto& settings = Platform::Current().Settings();
  InitSDK(settings.clientID, settings.clientToken, settings.serverURL);
}

void SDKManager::InitSDK(const std::string& clientID, const std::string& clientToken, const std::string& serverURL) {
  engine::platform::SignInConfig config{clientID, clientToken, serverURL,
                                        engine::platform::SignInConfig::Region::MainlandChina};
  Platform::Current().SignIn().Start(config);
}

engine::Task<bool> SDKManager::CheckLogin(bool isDebug) {
  if (isDebug) Log::Info("开始检测登录状态");
  // Takes over whatever the service answers, so a check that finds nobody also clears a user kept
  // from an earlier Login.
  m_PlatformUser = co_await Platform::Current().SignIn().CurrentUser();
  if (m_PlatformUser) {
    if (isDebug) Log::Info("检测结果:已登录");
    co_return true;
  }
  if (isDebug) Log::Info("检测结果:未登录");
  co_return false;
}

engine::Task<bool> SDKManager::Login(bool isDebug) {
  if (isDebug) Log::Info("开始登录");
  try {
    PlatformUser user = co_await Platform::Current().SignIn().SignIn();
    // Assigned only after sign-in succeeds; a failed attempt leaves the previously held user in
    // place.
    m_PlatformUser = user;
    if (isDebug) Log::Info("登录成功:{}", user.ToString());
    co_return true;
  } catch (const engine::SequenceCancelled&) {
    // Must come before the other handlers: catch (...) would turn a cancelled sequence into a
    // plain false, and the caller would carry on.
    throw;
  } catch (const PlatformError& error) {
    if (isDebug) Log::Info("异常:{} MES:{}", error.Code(), error.Message());
    if (error.Code() == PlatformError::kCancelled && isDebug) Log::Info("登录失败");
  } catch (...) {
  }
  co_return false;
}

LeaderboardUser SDKManager::MemberOf(const PlatformUser& user) {
  return LeaderboardUser{user.objectId, user.username, user.nickname};
}

LeaderboardUser SDKManager::Member() const {
  // Throwing here stops a request from going out for an empty user. PushRankPoint and
  // SetAchievementData catch it; PullPlayerRank passes it on.
  if (!m_PlatformUser) throw PlatformError(PlatformError::kNotSignedIn, "用户未登录");
  return MemberOf(*m_PlatformUser);
}

void SDKManager::PushRankPoint(int point) {
  // Nobody keeps the task: a failure is logged by the engine and the caller goes on.
  try {
    (void)Push(Member(), static_cast<double>(point));
  } catch (const std::exception&) {
    // Reached by what is thrown before Push hands back its task, such as Member() with nobody
    // signed in. An exception inside the coroutine body is stored with the task instead.
    Log::Exception(std::current_exception());
  }
}

// The member is taken by value because the coroutine can outlive the PushRankPoint call whose
// temporary it came from.
engine::Task<> SDKManager::Push(LeaderboardUser member, double point) {
  Statistics statistics;
  statistics[Statistic] = point;
  co_await Platform::Current().GetLeaderboard().UpdateStatistics(std::move(member), std::move(statistics), false);
}

engine::Task<std::vector<SDKManager::Row>> SDKManager::PullRankList() {
  auto& board = Platform::Current().GetLeaderboard();
  auto handle = LeaderboardService::Handle(Statistic, MemberClass);
  co_return co_await board.Results(handle, Version, Skip, TopLimit, UserKeys);
}

engine::Task<std::vector<SDKManager::Row>> SDKManager::PullPlayerRank() {
  auto& board = Platform::Current().GetLeaderboard();
  auto handle = LeaderboardService::Handle(Statistic, MemberClass);
  co_return co_await board.ResultsAround(handle, Member(), Version, Skip, OwnLimit, UserKeys);
}

engine::Task<bool> SDKManager::SetAchievementData(std::string dataName, double dataValue, bool isDebug) {
  Statistics statistics;
  statistics[dataName] = dataValue;
  try {
    // Inside the try, so a missing sign-in ends as false like a failed update.
    LeaderboardUser member = Member();
    co_await Platform::Current().GetLeaderboard().UpdateStatistics(member, statistics, false);
    if (isDebug) Log::Info("{}:{}", member.username, statistics);
    co_return true;
  } catch (const engine::SequenceCancelled&) {
    throw;
  } catch (const std::exception& error) {
    if (isDebug) Log::Error("修改失败: {}", error.what());
  }
  co_return false;
}

// Shared by both lookups: they pass in a task, and its errors surface at the co_await here, where
// one set of handlers deals with them.
engine::Task<std::optional<SDKManager::Statistics>> SDKManager::Read(bool isDebug, engine::Task<Statistics> read) {
  try {
    Statistics statistics = co_await std::move(read);
    if (isDebug) {
      for (const auto& [name, value] : statistics) {
        Log::Info("{}", name);
        Log::Info("{}", value);
      }
    }
    // An empty map is still a successful read; nullopt is kept for failure, so callers should test
    // the optional and not the size.
    co_return statistics;
  } catch (const engine::SequenceCancelled&) {
    throw;
  } catch (const std::exception& error) {
    if (isDebug) Log::Error("获取失败: {}", error.what());
  }
  co_return std::nullopt;
}

engine::Task<std::optional<SDKManager::Statistics>> SDKManager::GetAchievementData(bool isDebug,
                                                                                   std::string userName) {
  return Read(isDebug, Platform::Current().GetLeaderboard().StatisticsOfName(std::move(userName)));
}

engine::Task<std::optional<SDKManager::Statistics>> SDKManager::GetAchievementData(bool isDebug, PlatformUser user) {
  return Read(isDebug, Platform::Current().GetLeaderboard().Statistics(MemberOf(user)));
}

engine::Task<std::optional<SDKManager::Statistics>> SDKManager::GetAchievementData(bool isDebug) {
  const bool signedIn = co_await CheckLogin(isDebug);
  if (!signedIn) {
    // As it always was: the line shows only when the debug lines are off.
    if (!isDebug) Log::Error("当前处于未登录状态,无法获取成就数据");
    co_return std::nullopt;
  }
  // CheckLogin returns true only after filling m_PlatformUser, so the dereference has a value. The
  // overload takes the user by value and works on its own copy.
  co_return co_await GetAchievementData(isDebug, *m_PlatformUser);
}
