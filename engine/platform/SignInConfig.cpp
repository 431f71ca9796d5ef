/*
 * Checks the sign-in settings by their form alone. Each form check returns a reason or an empty
 * string, and Check hands it to Refuse, which throws on the first reason, so later settings are
 * not looked at. The error text joins the setting's name with the reason and leaves the value out.
 */
#include "engine/platform/SignInConfig.h"

#include <algorithm>

#include "engine/platform/PlatformError.h"

namespace engine::platform {
namespace {

// Plain ASCII ranges do not depend on the locale and accept negative char values, which
// std::isalnum does not.
bool LowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool LetterOrDigit(char c) { return LowerOrDigit(c) || (c >= 'A' && c <= 'Z'); }

void Refuse(const char* setting, const std::string& problem) {
  if (!problem.empty()) throw PlatformError(PlatformError::kInvalidSetting, std::string(setting) + " " + problem);
}

}  // namespace

std::string SignInConfig::ClientIdProblem(const std::string& value) {
  if (value.size() != 18 || !std::all_of(value.begin(), value.end(), LowerOrDigit))
    return "must be 18 lowercase letters and digits";
  return {};
}

std::string SignInConfig::ClientTokenProblem(const std::string& value) {
  if (value.size() != 40 || !std::all_of(value.begin(), value.end(), LetterOrDigit))
    return "must be 40 letters and digits";
  return {};
}

std::string SignInConfig::ServerUrlProblem(const std::string& value) {
  const std::string scheme = "https://";
  // Without the exact lowercase scheme the host stays empty and is refused below.
  std::string host = value.substr(0, scheme.size()) == scheme ? value.substr(scheme.size()) : std::string();
  // After the scheme, `a.b/c` leaves the host `a.b`; with no slash the whole rest is the host. A
  // port is refused, as ':' is not an allowed host character.
  host = host.substr(0, host.find('/'));
  bool hostOk = !host.empty() && host.front() != '.' && host.back() != '.' &&
                std::all_of(host.begin(), host.end(), [](char c) { return LetterOrDigit(c) || c == '.' || c == '-'; });
  // Covers the whole value, path included. Where char is signed, non-ASCII bytes are negative and
  // so refused as well.
  bool plain = std::none_of(value.begin(), value.end(), [](char c) { return c <= ' ' || c == 0x7f; });
  if (!hostOk || !plain) return "must be a secure web address (https:// and a host name)";
  return {};
}

void SignInConfig::Check() const {
  Refuse("clientID", ClientIdProblem(clientID));
  Refuse("clientToken", ClientTokenProblem(clientToken));
  Refuse("serverURL", ServerUrlProblem(serverURL));
  // An enum can hold a value cast from a number that matches no enumerator.
  if (region != Region::MainlandChina && region != Region::Overseas) Refuse("region", "is no known region");
}

}  // namespace engine::platform
