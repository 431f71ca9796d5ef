/*
 * Fills the settings from one JSON file through a table that ties each key to its target field and
 * its check. The key set is checked first, then each value in table order, and the first failure
 * throws, so a caller never gets half-filled settings.
 */
#include "engine/platform/PlatformSettings.h"

#include "engine/platform/PlatformAdConfig.h"
#include "engine/platform/PlatformJsonFile.h"
#include "engine/platform/SignInConfig.h"

namespace engine::platform {

PlatformSettings PlatformSettings::Load(const std::filesystem::path& file) {
  PlatformJsonFile json(file);
  const auto& root = json.Root();
  PlatformSettings settings;
  struct Key {
    const char* name;
    std::string* value;
    std::string (*problem)(const std::string&);
  };
  // The pointers lead into the local settings object, so the loop below writes straight into it. A
  // new key has to be added both here and in the list given to Object.
  const Key keys[] = {
      {"clientID", &settings.clientID, &SignInConfig::ClientIdProblem},
      {"clientToken", &settings.clientToken, &SignInConfig::ClientTokenProblem},
      {"serverURL", &settings.serverURL, &SignInConfig::ServerUrlProblem},
      {"testAdMediaID", &settings.testAd.mediaID, &PlatformAdConfig::MediaIdProblem},
      {"testAdMediaKey", &settings.testAd.mediaKey, &PlatformAdConfig::MediaKeyProblem},
      {"testAdClientID", &settings.testAd.clientID, &SignInConfig::ClientIdProblem},
      {"testAdSpaceID", &settings.testAd.adSpaceID, &PlatformAdConfig::AdSpaceIdProblem},
      {"releaseAdMediaID", &settings.releaseAd.mediaID, &PlatformAdConfig::MediaIdProblem},
      {"releaseAdMediaKey", &settings.releaseAd.mediaKey, &PlatformAdConfig::MediaKeyProblem},
      {"releaseAdSpaceID", &settings.releaseAd.adSpaceID, &PlatformAdConfig::AdSpaceIdProblem},
  };
  // Rejects a root that is no object before the lookups, and reports a misspelt key as unknown
  // before its proper name is found missing.
  json.Object(root, "",
              {"clientID", "clientToken", "serverURL", "testAdMediaID", "testAdMediaKey", "testAdClientID",
               "testAdSpaceID", "releaseAdMediaID", "releaseAdMediaKey", "releaseAdSpaceID"});
  for (const Key& key : keys) {
    if (!root.contains(key.name)) json.Fail(key.name, "is missing");
    std::string value = json.Text(root.at(key.name), key.name);
    // A check answers with the reason for refusal, or an empty text when the value is accepted.
    if (std::string problem = key.problem(value); !problem.empty()) json.Fail(key.name, problem);
    *key.value = value;
  }
  // This account has no client key of its own in the file, and clientID is filled only once the
  // loop has run.
  settings.releaseAd.clientID = settings.clientID;
  return settings;
}

}  // namespace engine::platform
