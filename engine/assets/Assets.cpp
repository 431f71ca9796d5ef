#include "engine/assets/Assets.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/assets/PngDecoder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
Assets::Assets(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {}

Assets::~Assets() = default;

Assets& Assets::Current() {
  if (!CurrentOrNull()) throw std::logic_error("no asset service is installed");
  return *CurrentOrNull();
}

bool Assets::HasCurrent() { return CurrentOrNull() != nullptr; }

bool Assets::Inside(const std::filesystem::path& p) const {
  // Addresses come from data tables: never let one reach outside the content folder.
  auto root = std::filesystem::weakly_canonical(contentDir_);
  auto full = std::filesystem::weakly_canonical(p);
  auto r = root.native();
  auto f = full.native();
  return f.size() > r.size() && f.compare(0, r.size(), r) == 0 && f[r.size()] == '/';
}

std::optional<std::filesystem::path> Assets::ResolveText(const std::string& address) const {
  if (address.empty()) return std::nullopt;
  for (const char* ext : {"", ".json", ".txt"}) {
    std::filesystem::path p = contentDir_ / (address + ext);
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec) && Inside(p)) return p;
  }
  return std::nullopt;
}

std::optional<std::string> Assets::LoadText(const std::string& address) const {
  auto p = ResolveText(address);
  if (!p) return std::nullopt;
  std::ifstream in(*p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  std::string text = s.str();
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // a byte-order mark is not content
  return text;
}

std::shared_ptr<const Sprite> Assets::LoadSprite(const std::string& path) {
  if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
  std::shared_ptr<const Sprite> sprite;
  std::filesystem::path file = contentDir_ / (path + ".png");
  std::error_code ec;
  if (!path.empty() && std::filesystem::is_regular_file(file, ec) && Inside(file)) sprite = DecodePng(file, path);
  sprites_[path] = sprite;
  return sprite;
}

void Assets::RegisterTemplate(const std::string& path, TemplateFactory factory) {
  templates_[path] = std::move(factory);
}

bool Assets::HasTemplate(const std::string& path) const { return templates_.count(path) != 0; }

GameObject& Assets::Instantiate(const std::string& path, GameObject& parent) const {
  auto it = templates_.find(path);
  if (it == templates_.end()) throw std::runtime_error("no template at path '" + path + "'");
  GameObject& made = it->second(parent);
  if (made.GetScene() && made.GetScene()->Loaded()) made.Awaken();
  return made;
}

}  // namespace engine
