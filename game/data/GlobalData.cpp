/*
 * Defines the fixed look-up tables and fills the few that depend on loaded data. PreLoad needs a
 * current asset service and fills the three sprite maps; LastLoad needs JsReader::EquipTables
 * filled and sorts its ids into EquipQuality. Until those calls the sprite maps and EquipQuality
 * are empty, so readers must come after them.
 */
#include "game/data/GlobalData.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "game/data/CellError.h"
#include "game/data/JsReader.h"

namespace Data {

using A = Battle::BattleAttr;
using P = EnumGroup::TownPlace;
using I = EnumGroup::ItemType;

const engine::OrderedMap<std::string, int> GlobalData::SpecialTown{{"办事处", 11000001}, {"商铺", 11000000}};
const std::array<std::string, 7> GlobalData::GoodsFileList{"talent", "ach", "buff", "guwu", "equip", "food", "gift"};
const engine::OrderedMap<int, std::string> GlobalData::ItemQuality{{1, "普通"}, {2, "优秀"}, {3, "稀有"},
                                                                   {4, "史诗"}, {5, "传说"}, {6, "圣物"}};
const engine::OrderedMap<int, std::string> GlobalData::EquipType{{10, "武器"}, {11, "头盔"}, {12, "盔甲"}, {13, "饰品"}};
// Two entries, day and ConditionEvt, carry the base id 0.
const engine::OrderedMap<std::string, int> GlobalData::TownList{{"Residential", 1000}, {"mark", 1100}, {"school", 1200},
                                                                {"association", 1300}, {"day", 0},    {"ConditionEvt", 0}};
const engine::OrderedMap<EnumGroup::TownPlace, std::string> GlobalData::Place2String{
    {P::居民区, "Residential"}, {P::集市, "mark"}, {P::广场, "square"}, {P::学校, "School"}, {P::探窟协会, "association"}};
const std::array<std::string, 7> GlobalData::NumericalFileList{"soul_get",    "soul_use",    "Gold_get", "Gold_use",
                                                               "probability", "abyss_level", "gift"};
const std::array<std::string, 5> GlobalData::CharacterList{"role_figure", "role_enemy", "talent", "buff", "ach"};
const std::vector<std::string> GlobalData::AbyssList{"layer_1", "layer_2", "layer_3", "layer_4", "layer_5",  "layer_6",
                                                     "layer_7", "layer_8", "layer_9", "random",  "spur",     "ConditionEvt"};
// Quality 3 (稀有), for example, reads index 2, the blue entry; quality 1 reads index 0, white.
const std::array<engine::Color, 6> GlobalData::QualityColor{
    engine::Color{1, 1, 1, 1},      engine::Color{0, 0.733f, 0.031f, 1}, engine::Color{0, 0.403f, 0.917f, 1},
    engine::Color{0.85f, 0, 0.925f, 1}, engine::Color{0.901f, 0, 0, 1},  engine::Color{1, 0.72f, 0.18f, 1}};

// Filled by PreLoad; a look-up before it finds no entry.
engine::OrderedMap<int, GlobalData::SpriteRef> GlobalData::QualitySprite;
engine::OrderedMap<int, GlobalData::SpriteRef> GlobalData::TalentQualitySprite;
engine::OrderedMap<int, GlobalData::SpriteRef> GlobalData::BuffQualitySprite;

// The same attributes as PlayerAttrs except CH, in the same order.
const std::array<A, 5> GlobalData::EquipAttrs{A::PH, A::CP, A::AGI, A::PR, A::FC};
const std::array<A, 6> GlobalData::EquipReadAttrs{A::HP, A::AP, A::DF, A::SP, A::TH, A::SS};
const std::array<A, 6> GlobalData::EquipRefinedReadAttrs{A::CC, A::CE, A::BD, A::PD, A::BS, A::SI};
const std::array<A, 6> GlobalData::PlayerAttrs{A::PH, A::CP, A::AGI, A::CH, A::PR, A::FC};
// EquipReadAttrs followed by EquipRefinedReadAttrs, in the same order; an attribute added to one
// of those is not picked up here by itself.
const std::array<A, 12> GlobalData::EnemyAttrs{A::HP, A::AP, A::DF, A::SP, A::TH, A::SS,
                                               A::CC, A::CE, A::BD, A::PD, A::BS, A::SI};
const engine::OrderedMap<int, std::string> GlobalData::Layer{{1, "一"}, {2, "二"}, {3, "三"}, {4, "四"}, {5, "五"},
                                                             {6, "六"}, {7, "七"}, {8, "八"}, {9, "九"}, {0, "零"}};
const engine::OrderedMap<EnumGroup::ItemType, std::string> GlobalData::ItemTypePath{
    {I::材料, "guwu"}, {I::装备, "equip"}, {I::礼物, "gift"}, {I::食物, "foods"}};
// The position is the slot and the value a key of EquipType: slot 0 holds 11 (头盔), slot 1 holds 10
// (武器).
const std::vector<int> GlobalData::EquipIndexType{11, 10, 12, 13};
const std::vector<std::string> GlobalData::TalentQuality{"51", "26", "53", "52", "54"};
const engine::OrderedMap<int, std::vector<int>> GlobalData::EndInfo{{0, {1, 2, 3, 4}}, {1, {10, 11, 12, 13}}};
// Has no lists at all before LastLoad, so even index 0 is out of range until then.
std::vector<std::vector<int>> GlobalData::EquipQuality;

std::string GlobalData::GoodsIcon(EnumGroup::ItemType type, const std::string& icon) {
  // A kind that ItemTypePath does not list gives an empty folder part, so the address then has two
  // slashes in a row; nothing is thrown.
  const std::string* folder = ItemTypePath.Find(type);
  return "UI/Goods/" + (folder ? *folder : std::string()) + "/" + icon;
}

void GlobalData::PreLoad() {
  engine::Assets& assets = engine::Assets::Current();
  // The sprite is requested before TryAdd looks at the key, so a repeated PreLoad still asks the
  // asset service for each picture and then keeps the first one.
  for (int quality = 1; quality <= 6; ++quality)
    QualitySprite.TryAdd(quality, assets.LoadSpriteOrStandIn(fmt::format("UI/Quality/{0}", quality)));
  for (int quality = 1; quality <= 5; ++quality)
    BuffQualitySprite.TryAdd(quality, assets.LoadSpriteOrStandIn(fmt::format("UI/Quality/buff/{0}", quality)));
  for (int tier = 1; tier <= 4; ++tier)
    TalentQualitySprite.TryAdd(tier, assets.LoadSpriteOrStandIn(fmt::format("UI/Talent/{0}", tier)));
}

namespace {
constexpr int kEquipQualities = 6;
}  // namespace

// The single place where the range is checked and worded. Its upper bound is also the number of
// lists LastLoad makes, so a quality that passes here has a list to go to.
std::optional<std::string> GlobalData::EquipQualityProblem(int quality) {
  if (quality >= 1 && quality <= kEquipQualities) return std::nullopt;
  return fmt::format("quality {} is not between 1 and {}", quality, kEquipQualities);
}

void GlobalData::LastLoad() {
  // Drops the ids of an earlier call and makes the six empty lists the loop indexes into. If a row
  // throws below, the ids of the rows before it stay in place.
  EquipQuality.assign(kEquipQualities, {});
  for (const auto& [id, equip] : Sys::JsReader::EquipTables) {
    // Must precede the indexing: quality 0 would turn into a huge index once converted to size_t,
    // and quality 7 would point past the last list.
    if (auto problem = EquipQualityProblem(equip.Quality))
      throw CellError(fmt::format("JsonL2/goods/equip, Key {}: {}", id, *problem));
    // An item of quality 6 goes into list 5. Appending keeps the order of the equipment table
    // within each list.
    EquipQuality[static_cast<std::size_t>(equip.Quality - 1)].push_back(id);
  }
}

}  // namespace Data
