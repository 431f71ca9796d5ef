#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

  // A text asset by address: "JsonL2/Role" reads JsonL2/Role.json; without that file, the file as
  // named ("csv/items.csv"), else the address with ".txt". No value when there is no such asset
  // inside the content folder. Throws AssetError when what is there cannot be read as a text (see
  // AssetError), and when both "JsonL2/Role.json" and a file "JsonL2/Role" are there: the one
  // without extension is never read in place of the other.
  std::optional<std::string> LoadText(const std::string& address) const;
  // The file an address resolves to, or no value; throws as LoadText does.
  std::optional<std::filesystem::path> ResolveText(const std::string& address) const;

  // A sprite by path ("UI/Quality/1" reads UI/Quality/1.png). No sprite (null) when there is no such
  // picture; the result is cached per path.
  std::shared_ptr<const Sprite> LoadSprite(const std::string& path);
  // The sprite by path, or where there is no such picture an empty sprite under that path: an image
  // showing it draws the placeholder that names the missing picture.
  std::shared_ptr<const Sprite> LoadSpriteOrStandIn(const std::string& path);
  static std::shared_ptr<const Sprite> StandIn(const std::string& path);

  void RegisterTemplate(const std::string& path, TemplateFactory factory);
  bool HasTemplate(const std::string& path) const;
  // The paths of every registered template, in path order.
  std::vector<std::string> TemplatePaths() const;
  // Builds the template under `parent` and wakes what it built. Throws when no such template exists.
  GameObject& Instantiate(const std::string& path, GameObject& parent) const;

 private:
  // Whether a path, links followed, stays inside the content folder.
  bool Inside(const std::filesystem::path& p) const;
  // Whether anything (a link included) is at a path inside the content folder.
  bool Occupied(const std::filesystem::path& p) const;
  // The path when it is a plain file; throws AssetError naming what it is otherwise. `shown` is
  // how messages name it.
  static std::filesystem::path PlainFile(const std::filesystem::path& p, const std::string& shown);
  std::filesystem::path contentDir_;
  std::map<std::string, std::shared_ptr<const Sprite>> sprites_;
  std::map<std::string, TemplateFactory> templates_;
};

}  // namespace engine
