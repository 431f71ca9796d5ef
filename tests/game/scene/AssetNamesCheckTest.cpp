// The content check's pictures and sounds: a file that a table cell, a scene object or the code
// names and the content folder lacks, and a file that nothing names, over a copy of the game's
// content with one file taken away or added.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/events/EventManager.h"
#include "tests/engine/save/TempFolder.h"

namespace {

namespace fs = std::filesystem;

void Clear() {
  Data::JsonReader::ClearForTests();
  Sys::JsReader::ClearForTests();
  Data::GlobalData::EquipQuality.clear();
  EventManager::ResetForTests();
}

// The check over a fresh copy of the game's content with `change` made to it.
Data::ContentCheck::Result CheckCopy(const TempFolder& folder, const std::function<void(const fs::path&)>& change) {
  fs::remove_all(folder.Path());
  fs::copy(GAME_CONTENT_DIR, folder.Path(), fs::copy_options::recursive);
  change(folder.Path());
  Clear();
  Data::ContentCheck::Result result = Data::ContentCheck::Check(folder.Path());
  Clear();
  return result;
}

TEST(AssetNamesCheck, EachMissingOrUnnamedFileIsOneWarningNamingWhereItIsNamed) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& content)> change;
    std::string line;
  };
  const Case cases[] = {
      {"an equipment icon taken away", [](const fs::path& c) { fs::remove(c / "UI/Goods/equip/weapon_2.png"); },
       "warning: JsonL2/goods/equip, row 2 (Key 6002), column \"Path\", cell \"weapon_2\": no picture "
       "UI/Goods/equip/weapon_2.png"},
      {"an abyss background taken away",
       [](const fs::path& c) { fs::remove(c / "UI/Goods/location/深渊背景图/layer_1.png"); },
       "warning: JsonL2/Place/location, row 1 (Key 1), column \"Background\", cell \"layer_1\": no picture "
       "UI/Goods/location/深渊背景图/layer_1.png"},
      {"a picture of the scene taken away", [](const fs::path& c) { fs::remove(c / "UI/Login/old.png"); },
       "warning: Canvas/LoginWindow/oldBackground: no picture UI/Login/old.png"},
      {"a picture that many objects name, said once at the first",
       [](const fs::path& c) { fs::remove(c / "UI/Town/point.png"); },
       "warning: Canvas/TownManager/mapButton/居民区/point: no picture UI/Town/point.png (named in 6 more places)"},
      {"a picture the code composes taken away", [](const fs::path& c) { fs::remove(c / "UI/Number/7.png"); },
       "warning: the rank digits (RankCard): no picture UI/Number/7.png"},
      {"a sound taken away", [](const fs::path& c) { fs::remove(c / "Audio/click.ogg"); },
       "warning: AudioManager: no sound Audio/click (.ogg, .wav or .mp3)"},
      {"a picture that nothing names",
       [](const fs::path& c) {
         fs::create_directories(c / "UI/foo");
         fs::copy_file(c / "UI/Login/old.png", c / "UI/foo/bar.png");
       },
       "warning: UI/foo/bar.png: no table, template or scene object names this picture"},
      {"a sound that nothing names", [](const fs::path& c) { fs::copy_file(c / "Audio/click.ogg", c / "Audio/click2.ogg"); },
       "warning: Audio/click2.ogg: no table, template or scene object names this sound"},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Data::ContentCheck::Result result = CheckCopy(folder, c.change);
    EXPECT_EQ(result.lines, std::vector<std::string>{c.line});
    EXPECT_EQ(result.warnings, 1);
    EXPECT_FALSE(result.error);
  }
}

// A table that is not there has its error; the pictures of its folder are not said unnamed.
TEST(AssetNamesCheck, AMissingTableLeavesItsFolderUnchecked) {
  TempFolder folder;
  const auto result = CheckCopy(folder, [](const fs::path& c) { fs::remove(c / "JsonL2/goods/gift.json"); });
  EXPECT_TRUE(result.error);
  for (const std::string& line : result.lines) EXPECT_EQ(line.find("UI/Goods/gift/"), std::string::npos) << line;
}

}  // namespace
