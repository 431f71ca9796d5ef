/*
 * Checks the ad account values by length and character set alone. Each form check returns a reason
 * or an empty string, and Check turns the first reason found into a PlatformError.
 */
#include "engine/platform/PlatformAdConfig.h"

#include <algorithm>

#include "engine/platform/PlatformError.h"
#include "engine/platform/SignInConfig.h"

namespace engine::platform {
namespace {

// Accepts ASCII digits and nothing else: "0123456" passes, "123456" and "12345 7" do not.
std::string SevenDigitsProblem(const std::string& value) {
  if (value.size() != 7 || !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return "must be 7 decimal digits";
  return {};
}

}  // namespace

std::string PlatformAdConfig::MediaIdProblem(const std::string& value) { return SevenDigitsProblem(value); }
std::string PlatformAdConfig::AdSpaceIdProblem(const std::string& value) { return SevenDigitsProblem(value); }

std::string PlatformAdConfig::MediaKeyProblem(const std::string& value) {
  auto letterOrDigit = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
  if (value.size() != 64 || !std::all_of(value.begin(), value.end(), letterOrDigit))
    return "must be 64 letters and digits";
  return {};
}

void PlatformAdConfig::Check() const {
  struct Setting {
    const char* name;
    std::string problem;
  };
  // The order decides which fault is reported when several values are wrong. The text joins name
  // and reason, as in "mediaId must be 7 decimal digits", and leaves the value out.
  for (const Setting& s : {Setting{"mediaId", MediaIdProblem(mediaId)}, Setting{"mediaKey", MediaKeyProblem(mediaKey)},
                           Setting{"clientId", SignInConfig::ClientIdProblem(clientId)}})
    if (!s.problem.empty()) throw PlatformError(PlatformError::kInvalidSetting, std::string(s.name) + " " + s.problem);
}

}  // namespace engine::platform
