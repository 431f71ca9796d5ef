#include "engine/platform/PlatformSettings.h"

#include "engine/platform/PlatformJsonFile.h"
#include "engine/platform/SignInConfig.h"

namespace engine::platform {

PlatformSettings PlatformSettings::Load(const std::filesystem::path& file) {
  PlatformJsonFile json(file);
  const auto& root = json.Root();
  json.Object(root, "", {"clientID", "clientToken", "serverURL"});
  PlatformSettings settings;
  struct Key {
    const char* name;
    std::string PlatformSettings::*member;
    std::string (*problem)(const std::string&);
  };
  for (const Key& key : {Key{"clientID", &PlatformSettings::clientID, &SignInConfig::ClientIdProblem},
                         Key{"clientToken", &PlatformSettings::clientToken, &SignInConfig::ClientTokenProblem},
                         Key{"serverURL", &PlatformSettings::serverURL, &SignInConfig::ServerUrlProblem}}) {
    if (!root.contains(key.name)) json.Fail(key.name, "is missing");
    std::string value = json.Text(root.at(key.name), key.name);
    if (std::string problem = key.problem(value); !problem.empty()) json.Fail(key.name, problem);
    settings.*key.member = value;
  }
  return settings;
}

}  // namespace engine::platform
