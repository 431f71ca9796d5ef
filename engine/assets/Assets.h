#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/CurrentInstance.h"

namespace engine {

class GameObject;

// Everything the game loads by name: text assets by address, sprites by path and templates by
// path. Texts and sprites come from one content folder; templates are registered from code.
class Assets : public CurrentInstance<Assets> {
 public:
  using TemplateFactory = std::function<GameObject&(GameObject& parent)>;

  explicit Assets(std::filesystem::path contentDir);
  ~Assets();

  // The assets of the running game (the last one made that still exists).
  static Assets& Current();
  static bool HasCurrent();

  const std::filesystem::path& ContentDir() const { return contentDir_; }

  // A text asset by address: "JsonL2/Role" reads JsonL2/Role.json (or the file as named, or .txt).
  // No value when there is no such asset.
  std::optional<std::string> LoadText(const std::string& address) const;
  // The file an address resolves to, or no value.
  std::optional<std::filesystem::path> ResolveText(const std::string& address) const;

  // A sprite by path ("UI/Quality/1" reads UI/Quality/1.png). No sprite (null) when there is no such
  // picture; the result is cached per path.
  std::shared_ptr<const Sprite> LoadSprite(const std::string& path);

  void RegisterTemplate(const std::string& path, TemplateFactory factory);
  bool HasTemplate(const std::string& path) const;
  // Builds the template under `parent` and wakes what it built. Throws when no such template exists.
  GameObject& Instantiate(const std::string& path, GameObject& parent) const;

 private:
  bool Inside(const std::filesystem::path& p) const;
  std::filesystem::path contentDir_;
  std::map<std::string, std::shared_ptr<const Sprite>> sprites_;
  std::map<std::string, TemplateFactory> templates_;
};

}  // namespace engine
