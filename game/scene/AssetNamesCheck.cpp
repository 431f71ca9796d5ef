#include "game/scene/AssetNamesCheck.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/widgets/Image.h"
#include "game/data/GlobalData.h"
#include "game/data/RoleFigure.h"
#include "game/data/TableError.h"
#include "game/data/TableFile.h"
#include "game/flow/AudioManager.h"
#include "game/scene/GameScene.h"
#include "game/story/StoryRoles.h"
#include "game/ui/EndWindow.h"
#include "game/windows/Shop.h"

namespace {

namespace fs = std::filesystem;
using Data::CheckLine;
using Data::GlobalData;
using Data::TableError;
using EnumGroup::ItemType;

// A table column that names a picture, and the path the game makes of one of its cells.
struct PictureColumn {
  const char* table;
  const char* column;
  std::function<std::string(const std::string& cell)> picture;
};

std::function<std::string(const std::string&)> Under(std::string folder) {
  return [folder = std::move(folder)](const std::string& cell) { return folder + cell; };
}
std::function<std::string(const std::string&)> Goods(ItemType type) {
  return [type](const std::string& cell) { return GlobalData::GoodsIcon(type, cell); };
}

const std::vector<PictureColumn>& PictureColumns() {
  static const std::vector<PictureColumn> columns{
      {"JsonL2/goods/guwu", "Path", Goods(ItemType::材料)},
      {"JsonL2/goods/equip", "Path", Goods(ItemType::装备)},
      {"JsonL2/goods/food", "Icon", Goods(ItemType::食物)},
      {"JsonL2/goods/gift", "Icon", Goods(ItemType::礼物)},
      // The figure in battle, the unit card and the town talker (BattleManager, UnitInfoWindow, TownManager).
      {"JsonL2/Character/role", "Path", Under("UI/Character/role_figure/")},
      {"JsonL2/Character/role", "Path",
       [](const std::string& cell) {
         Data::RoleData::Figure row;
         row.Icon = cell;
         return StoryRoles::AvatarPath(row);
       }},
      // The town card and the team's avatars (PlaceFilter, Team).
      {"JsonL2/Character/role", "Path", Under("UI/Character/role_figure/town/")},
      // The team's large picture (Team).
      {"JsonL2/Character/role", "Path", Under("UI/Character/role_figure/bg/")},
      // Battle and the colosseum (BattleManager, ColosseumWindow).
      {"JsonL2/Character/enemy", "Icon", Under("UI/Character/role_enemy/")},
      // The layer's card (TownAbyss, AbyssWays) and the abyss's background (Abyss, AbyssUncalled).
      {"JsonL2/Place/location", "Icon", Under("UI/Goods/location/")},
      {"JsonL2/Place/location", "Background", Under("UI/Goods/location/深渊背景图/")},
      {"JsonL2/end/Task", "Path", Under(UI::EndWindow::BackgroundFolder)},
      {"JsonL2/end/Task", "Path", Under(UI::EndWindow::TitleFolder)},
  };
  return columns;
}

// The pictures the code composes at run time from fixed parts, numbered `from` to `to` where the
// path has a {} (else the path alone), with where each is asked for.
struct FixedPicture {
  const char* path;
  int from = 0;
  int to = 0;
  const char* where;
};
constexpr FixedPicture kFixedPictures[] = {
    {"UI/Quality/{}", 1, 6, "the quality frames (GlobalData::PreLoad, QualityText)"},
    {"UI/Quality/buff/{}", 1, 5, "the buff frames (GlobalData::PreLoad)"},
    {"UI/Talent/{}", 1, 5, "the talent tiers (GlobalData::PreLoad, StartMangerBuilder, TalentCard)"},
    {"UI/Number/{}", 0, 9, "the rank digits (RankCard)"},
    {"UI/Number/G1", 0, 0, "the rank's first place (RankCard)"},
    {"UI/Number/S1", 0, 0, "the rank's second place (RankCard)"},
    {"UI/Number/C3", 0, 0, "the rank's third place (RankCard)"},
    {"UI/Character/role_figure/xingyun", 0, 0, "the player's figure in the colosseum (ColosseumWindow)"},
};

// The files a clip may be, as the desktop's audio plays them (SdlAudioBackend).
constexpr const char* kClipExtensions[] = {".ogg", ".wav", ".mp3"};

// What the content folder has and what names it: a missing file is said once, at its first naming.
class Names {
 public:
  Names(fs::path content, const std::set<std::string>& failed) : content_(std::move(content)), failed_(failed) {
    pictures_ = fs::is_directory(content_ / "UI");
    sounds_ = fs::is_directory(content_ / "Audio");
  }

  // The warning `line(file)` when the picture at `path` is missing.
  void Picture(const std::string& path, const std::function<std::string(const std::string&)>& line) {
    if (!pictures_) return;
    const std::string file = path + ".png";
    named_.insert(file);
    if (!fs::is_regular_file(content_ / file)) Missing(file, line("no picture " + file));
  }
  void Picture(const std::string& path, const std::string& where) {
    Picture(path, [&where](const std::string& what) { return where + ": " + what; });
  }
  void Sound(const std::string& clip, const std::string& where) {
    if (!sounds_ || clip.empty()) return;
    bool found = false;
    for (const char* extension : kClipExtensions) {
      const std::string file = clip + extension;
      named_.insert(file);
      found = found || fs::is_regular_file(content_ / file);
    }
    if (!found) Missing(clip, fmt::format("{}: no sound {} (.ogg, .wav or .mp3)", where, clip));
  }

  // The columns over the tables that loaded.
  void Tables(engine::Assets& assets) {
    for (const PictureColumn& column : PictureColumns()) {
      std::optional<Data::TableFile> file;
      try {
        if (std::optional<std::string> text = assets.LoadText(column.table); text && !failed_.contains(column.table))
          file = Data::TableFile::Parse(*text, column.table);
      } catch (const std::exception&) {
        // Its error is already said by the loading.
      }
      // A table that failed or is not there has its error: its folder's files are not said unnamed.
      if (!file) unchecked_.push_back(column.picture(""));
      for (std::size_t i = 0; file && i < file->RowCount(); ++i) {
        const Data::TableRow row = file->Row(i);
        const std::string cell = row.TextOrEmpty(column.column);
        Picture(column.picture(cell), [&](const std::string& what) -> std::string {
          return TableError(row.Place(), column.column, cell, what).what();
        });
      }
    }
  }

  void Fixed() {
    for (const FixedPicture& fixed : kFixedPictures)
      for (int n = fixed.from; n <= fixed.to; ++n) Picture(fmt::format(fmt::runtime(fixed.path), n), fixed.where);
  }

  // Every object under `object`, named by its path after `prefix`.
  void Objects(const engine::GameObject& object, const std::string& prefix) {
    const std::string where = prefix + object.Path();
    for (const auto& component : object.Components()) {
      if (const auto* image = dynamic_cast<const engine::Image*>(component.get()); image && !image->spritePath.empty())
        Picture(image->spritePath, where);
      if (const auto* source = dynamic_cast<const engine::AudioSource*>(component.get())) Sound(source->clip, where);
      if (const auto* audio = dynamic_cast<const AudioManager*>(component.get())) {
        for (const std::string& clip : audio->BGMList) Sound(clip, where);
        Sound(audio->ClickBtn, where);
        Sound(audio->SellItem, where);
      }
      if (const auto* shop = dynamic_cast<const UI::Shop*>(component.get()))
        for (const auto& look : {shop->buttonNorImage, shop->buttonDisImage})
          if (look && !look->path.empty()) Picture(look->path, where);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Objects(*object.Child(i), prefix);
  }

  // Every file under UI/ and Audio/ that nothing named, but those of a failed table's folders.
  void Unnamed(std::vector<CheckLine>& lines) const {
    const std::pair<bool, const char*> folders[] = {{pictures_, "UI"}, {sounds_, "Audio"}};
    for (const auto& [checked, folder] : folders) {
      if (!checked) continue;
      std::vector<std::string> files;
      for (const auto& entry : fs::recursive_directory_iterator(content_ / folder))
        if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), content_).generic_string());
      std::sort(files.begin(), files.end());
      for (const std::string& file : files)
        if (!named_.contains(file) && !Unchecked(file))
          lines.push_back({false, fmt::format("{}: no table, template or scene object names this {}", file,
                                              folder == std::string("UI") ? "picture" : "sound")});
    }
  }

  void MissingLines(std::vector<CheckLine>& lines) const {
    for (const auto& [line, more] : missing_)
      lines.push_back(
          {false, more ? fmt::format("{} (named in {} more place{})", line, more, more == 1 ? "" : "s") : line});
  }

 private:
  void Missing(const std::string& file, std::string line) {
    auto [at, added] = missingAt_.try_emplace(file, missing_.size());
    if (added)
      missing_.emplace_back(std::move(line), 0);
    else
      ++missing_[at->second].second;
  }
  bool Unchecked(const std::string& file) const {
    for (const std::string& folder : unchecked_)
      if (file.starts_with(folder)) return true;
    return false;
  }

  fs::path content_;
  const std::set<std::string>& failed_;
  bool pictures_ = false;
  bool sounds_ = false;
  std::set<std::string> named_;
  std::vector<std::pair<std::string, int>> missing_;
  std::map<std::string, std::size_t> missingAt_;
  std::vector<std::string> unchecked_;  // the folders of failed tables
};

}  // namespace

std::vector<CheckLine> AssetNamesCheck::Lines(engine::Assets& assets, engine::Scene& scene,
                                              const std::set<std::string>& failedTables) {
  Names names(assets.ContentDir(), failedTables);
  names.Tables(assets);
  names.Fixed();
  GameScene::Build(scene);
  names.Objects(scene.Root(), "");
  // Every template, built once under an object of its own outside the scene's tree of screens.
  for (const std::string& path : assets.TemplatePaths()) {
    engine::GameObject& holder = scene.Root().AddChild("(template " + path + ")");
    assets.Instantiate(path, holder);
    names.Objects(holder, "");
  }
  std::vector<CheckLine> lines;
  names.MissingLines(lines);
  names.Unnamed(lines);
  return lines;
}
