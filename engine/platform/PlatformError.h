#pragma once
#include <optional>
#include <stdexcept>
#include <string>

namespace engine::platform {

// An error answered by a platform stand-in: the platform's integer code and its message, as the
// game shows them ("异常:80002 MES:用户取消登录"). what() is the message.
class PlatformError : public std::runtime_error {
 public:
  static constexpr int kInvalidSetting = 80001;
  static constexpr int kCancelled = 80002;
  static constexpr int kNotSignedIn = 80003;
  static constexpr int kNotStarted = 80004;

  PlatformError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

  // The interactive sign-in closed by the player.
  static PlatformError Cancelled() { return {kCancelled, "用户取消登录"}; }

  int Code() const { return code_; }
  std::string Message() const { return what(); }

 private:
  int code_;
};

// What one call to a stand-in answers: nothing for success, or the error it fails with.
using CallOutcome = std::optional<PlatformError>;

}  // namespace engine::platform
