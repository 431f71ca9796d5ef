#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/platform/PlatformProfile.h"
#include "game/battle/BattleAttr.h"
#include "game/data/EnumGroup.h"

namespace Data {

// Process-wide constants and small look-up tables that several parts of the game read: quality
// names, colours and frame sprites, attribute lists, the equipment slot order, layer numerals,
// icon folders and the file lists of the old-format tables. The sprite maps are filled once by
// PreLoad at start-up; everything else is fixed.
class GlobalData {
 public:
  using SpriteRef = std::shared_ptr<const engine::Sprite>;

  GlobalData() = delete;

  // The favour cap of a partner.
  static constexpr int MaxPartnerFav = 900;
  static const engine::OrderedMap<std::string, int> SpecialTown;
  static const std::array<std::string, 7> GoodsFileList;
  // Quality names, 1 普通 to 6 圣物.
  static const engine::OrderedMap<int, std::string> ItemQuality;
  static const engine::OrderedMap<int, std::string> EquipType;
  // Old-format town files and the base id of their scenes, in loading order.
  static const engine::OrderedMap<std::string, int> TownList;
  // The folder of a district's story templates.
  static const engine::OrderedMap<EnumGroup::TownPlace, std::string> Place2String;
  // Old-format numerical files, in loading order.
  static const std::array<std::string, 7> NumericalFileList;
  static const std::array<std::string, 5> CharacterList;
  // Old-format abyss files, in loading order.
  static const std::vector<std::string> AbyssList;
  // Quality colours, index quality - 1.
  static const std::array<engine::Color, 6> QualityColor;
  // Frame sprites by item quality (1 to 6), talent tier (1 to 4) and buff quality (1 to 5); a
  // picture that is missing is held as no sprite.
  static engine::OrderedMap<int, SpriteRef> QualitySprite;
  static engine::OrderedMap<int, SpriteRef> TalentQualitySprite;
  static engine::OrderedMap<int, SpriteRef> BuffQualitySprite;
  // The primaries a partner derives from the player.
  static const std::array<Battle::BattleAttr, 5> EquipAttrs;
  // Equipment columns read into an item's attributes, and into its refining attributes.
  static const std::array<Battle::BattleAttr, 6> EquipReadAttrs;
  static const std::array<Battle::BattleAttr, 6> EquipRefinedReadAttrs;
  // The six primaries in display order.
  static const std::array<Battle::BattleAttr, 6> PlayerAttrs;
  // Attributes copied from an enemy row into a battle unit.
  static const std::array<Battle::BattleAttr, 12> EnemyAttrs;
  // Layer numerals for "第…层" captions; 0 is there so a number can be spelled digit by digit.
  static const engine::OrderedMap<int, std::string> Layer;
  // Icon folder of each item kind.
  static const engine::OrderedMap<EnumGroup::ItemType, std::string> ItemTypePath;
  // An item's icon: "UI/Goods/" + its kind's folder + "/" + the icon named in its table.
  static std::string GoodsIcon(EnumGroup::ItemType type, const std::string& icon);
  // The equipment type worn in slot 0 to 3: helmet, weapon, armour, accessory.
  static const std::vector<int> EquipIndexType;
  static const std::vector<std::string> TalentQuality;
  static const engine::OrderedMap<int, std::vector<int>> EndInfo;
  // Equipment ids by quality, index quality - 1, in equipment table order.
  static std::vector<std::vector<int>> EquipQuality;

  // Loads the quality frame sprites through the running asset service: "UI/Quality/{n}" for 1 to 6,
  // "UI/Quality/buff/{n}" for 1 to 5, "UI/Talent/{n}" for 1 to 4. Each key is taken once: a second
  // call changes nothing.
  static void PreLoad();
  // The signed-in player's platform profile, kept by the login; none before it.
  static inline std::optional<engine::platform::PlatformProfile> PlayerInfo;
  // Builds EquipQuality from the loaded equipment table: six lists, the ids of quality q in table
  // order in list q - 1 (a second call builds them anew). Called after the new-format tables have
  // loaded; an equipment row of a quality outside 1 to 6 throws Data::CellError naming the table
  // and the row's key. The equipment loader already turns such a row away, placed at its cell.
  static void LastLoad();
  // Why an equipment quality cannot be one ("quality 7 is not between 1 and 6"), or no value.
  static std::optional<std::string> EquipQualityProblem(int quality);
};

}  // namespace Data
