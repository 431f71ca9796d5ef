/*
 * Turns addresses into texts, sprites and game objects. A text address is resolved to one file
 * under the content folder and read anew on each call, while sprites are kept by path after the
 * first request. A missing text or sprite comes back empty, but a text file that is present and
 * unusable throws AssetError. Objects come from factories, which must be registered under a path
 * before it is instantiated.
 */
#include "engine/assets/Assets.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/AssetError.h"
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
  // Addresses come from data tables: never let one reach outside the content folder, as written
  // or through a link.
  auto within = [](const std::filesystem::path& root, const std::filesystem::path& full) {
    const auto& r = root.native();
    const auto& f = full.native();
    // The character after the root must be a separator, or the root must end in one: with root
    // /data/content, /data/content2/a shares the prefix but is refused. The root itself is refused
    // too, being no longer than itself.
    return f.size() > r.size() && f.compare(0, r.size(), r) == 0 && (r.back() == '/' || f[r.size()] == '/');
  };
  std::error_code ec;
  auto root = std::filesystem::absolute(contentDir_, ec).lexically_normal();
  auto full = std::filesystem::absolute(p, ec).lexically_normal();
  if (ec || !within(root, full)) return false;
  // The first test saw only the written path, with its ".." parts folded away. This one follows
  // links, and the root is resolved as well so that a content folder reached through a link still
  // matches.
  auto realRoot = std::filesystem::weakly_canonical(contentDir_, ec);
  if (ec) return false;
  auto realFull = std::filesystem::weakly_canonical(p, ec);
  return ec || within(realRoot, realFull);  // a path whose links go round in circles stays where it is written
}

bool Assets::Occupied(const std::filesystem::path& p) const {
  std::error_code ec;
  // The link itself is looked at, not its target, so a broken link counts as present and PlainFile
  // can report it instead of the search moving on to another extension.
  auto type = std::filesystem::symlink_status(p, ec).type();
  return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none && Inside(p);
}

std::filesystem::path Assets::PlainFile(const std::filesystem::path& p, const std::string& shown) {
  std::error_code ec;
  std::filesystem::file_status status = std::filesystem::status(p, ec);
  // This test comes before the general one because a missing target may set the error code too,
  // and its own message would then be lost.
  if (status.type() == std::filesystem::file_type::not_found) throw AssetError(shown + ": a link to nothing");
  if (ec == std::errc::too_many_symbolic_link_levels) throw AssetError(shown + ": a loop of links, not a file");
  if (ec) throw AssetError(fmt::format("{}: cannot be looked at ({})", shown, ec.message()));
  if (std::filesystem::is_directory(status)) throw AssetError(shown + ": a folder, not a file");
  if (!std::filesystem::is_regular_file(status))
    throw AssetError(shown + ": not a plain file (a device, a pipe or a socket)");
  return p;
}

// The order is .json, the bare name, then .txt, and the first one present decides: a folder under
// the bare name throws even if a .txt file stands beside it.
std::optional<std::filesystem::path> Assets::ResolveText(const std::string& address) const {
  if (address.empty()) return std::nullopt;
  const std::filesystem::path named = contentDir_ / address;
  if (Occupied(contentDir_ / (address + ".json"))) {
    std::error_code ec;
    // A folder may share its name with a table, as goods/ beside goods.json; only a non-folder
    // makes the address ambiguous.
    if (Occupied(named) && !std::filesystem::is_directory(named, ec))
      throw AssetError(fmt::format("{0}.json and {0} are both there: the address {0} reads {0}.json only, so rename "
                                   "or remove {0}",
                                   address));
    return PlainFile(contentDir_ / (address + ".json"), address + ".json");
  }
  for (const char* ext : {"", ".txt"}) {
    std::filesystem::path p = contentDir_ / (address + ext);
    if (Occupied(p)) return PlainFile(p, address + ext);
  }
  return std::nullopt;
}

std::optional<std::string> Assets::LoadText(const std::string& address) const {
  auto p = ResolveText(address);
  if (!p) return std::nullopt;
  auto unreadable = [&](int error) {
    return AssetError(fmt::format("{}: cannot be read ({})", p->lexically_relative(contentDir_).generic_string(),
                                  std::strerror(error)));
  };
  // The owner closes the file on every way out, including the throw after a failed read.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(p->c_str(), "rb"), std::fclose);
  if (!file) throw unreadable(errno);
  std::string text;
  char buffer[1 << 14];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get())) text.append(buffer, n);
  // A read gives 0 both at the end and on an error, so without this check a text cut short would
  // pass as whole.
  if (std::ferror(file.get())) throw unreadable(errno);
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // a byte-order mark is not content
  return text;
}

std::shared_ptr<const Sprite> Assets::LoadSprite(const std::string& path) {
  // A null entry is an answer too: a sprite that was not found is not looked for again, even if
  // its file appears later.
  if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
  std::shared_ptr<const Sprite> sprite;
  std::filesystem::path file = contentDir_ / (path + ".png");
  std::error_code ec;
  if (!path.empty() && std::filesystem::is_regular_file(file, ec) && Inside(file)) sprite = DecodePng(file, path);
  sprites_[path] = sprite;
  return sprite;
}

std::shared_ptr<const Sprite> Assets::LoadSpriteOrStandIn(const std::string& path) {
  if (auto sprite = LoadSprite(path)) return sprite;
  return StandIn(path);
}

std::shared_ptr<const Sprite> Assets::StandIn(const std::string& path) {
  auto sprite = std::make_shared<Sprite>();
  sprite->path = path;
  return sprite;
}

// Registering a path again replaces its factory.
void Assets::RegisterTemplate(const std::string& path, TemplateFactory factory) {
  templates_[path] = std::move(factory);
}

bool Assets::HasTemplate(const std::string& path) const { return templates_.count(path) != 0; }

std::vector<std::string> Assets::TemplatePaths() const {
  std::vector<std::string> paths;
  for (const auto& [path, factory] : templates_) paths.push_back(path);
  return paths;
}

GameObject& Assets::Instantiate(const std::string& path, GameObject& parent) const {
  auto it = templates_.find(path);
  if (it == templates_.end()) throw std::runtime_error("no template at path '" + path + "'");
  GameObject& made = it->second(parent);
  // The factory has finished before the object is awakened, and this happens only in a scene that
  // is already loaded; otherwise the object is returned without it.
  if (made.GetScene() && made.GetScene()->Loaded()) made.Awaken();
  return made;
}

}  // namespace engine
