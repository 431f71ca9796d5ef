/*
 * Builds the registry that tells the story runtime what templates may use. Process makes one
 * instance and passes it to Fill, which adds the enumerations, the id lookups and then the town
 * and abyss actions. Action fields refer to enumerations and lookups by plain strings, so a name
 * added here must be spelled exactly as the field spells it.
 */
#include "game/story/StoryRegistry.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/fsm/ActionRegistry.h"
#include "game/abyss/Abyss.h"
#include "game/battle/BattleAttrFsmPoint.h"
#include "game/data/EnumGroup.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"

namespace {

// The E{} argument only selects the NameTable overload by its type. Names are copied into owned
// strings, so the list does not borrow from the table.
template <class E>
std::vector<std::pair<std::string, std::int32_t>> Members() {
  std::vector<std::pair<std::string, std::int32_t>> members;
  for (const auto& m : NameTable(E{})) members.emplace_back(std::string(m.name), static_cast<std::int32_t>(m.value));
  return members;
}

}  // namespace

void StoryRegistry::Fill(engine::fsm::ActionRegistry& registry) {
  AddEnumerations(registry);
  AddLookups(registry);
  AddTownActions(registry);
  AddAbyssActions(registry);
}

engine::fsm::ActionRegistry& StoryRegistry::Process() {
  // A static local is initialised once, even when several threads make the first call together.
  // The registry is not deleted, so the reference stays valid during static destruction.
  static engine::fsm::ActionRegistry* registry = [] {
    auto* made = new engine::fsm::ActionRegistry();  // lives for the process
    Fill(*made);
    return made;
  }();
  return *registry;
}

void StoryRegistry::AddEnumerations(engine::fsm::ActionRegistry& registry) {
  registry.AddEnumeration("EnumGroup.Condition", Members<EnumGroup::Condition>());
  registry.AddEnumeration("EnumGroup.Character", Members<EnumGroup::Character>());
  registry.AddEnumeration("EnumGroup.TownCharacter", Members<EnumGroup::TownCharacter>());
  registry.AddEnumeration("EnumGroup.Place", Members<EnumGroup::Place>());
  registry.AddEnumeration("EnumGroup.AbyssBottom", Members<EnumGroup::AbyssBottom>());
  registry.AddEnumeration("EnumGroup.Enemy", Members<EnumGroup::Enemy>());
  registry.AddEnumeration("EnumGroup.Buff", Members<EnumGroup::Buff>());
  registry.AddEnumeration("EnumGroup.BuffObject", Members<EnumGroup::BuffObject>());
  registry.AddEnumeration("Battle.BattleAttrFsmPoint", Members<Battle::BattleAttrFsmPoint>());
}

void StoryRegistry::AddLookups(engine::fsm::ActionRegistry& registry) {
  using Sys::JsReader;
  // Narrows to the tables' key type, so it may be used only after fits has accepted the id.
  auto key = [](std::int64_t id) { return static_cast<int>(id); };
  // Guards the narrowing: without it 4294967297 would wrap to 1 and pass as row 1.
  auto fits = [](std::int64_t id) { return id >= INT32_MIN && id <= INT32_MAX; };
  // The lambdas read the static tables when they are called, not when they are added.
  auto& ids = registry.Lookups();
  ids.Add("item", "loot item", [=](std::int64_t id) { return fits(id) && JsReader::ItemTables.Contains(key(id)); });
  ids.Add("equipment", "equipment", [=](std::int64_t id) { return fits(id) && JsReader::EquipTables.Contains(key(id)); });
  ids.Add("achievement", "achievement", [=](std::int64_t id) { return fits(id) && JsReader::AchTable.Contains(key(id)); });
  ids.Add("talent", "talent", [=](std::int64_t id) { return fits(id) && JsReader::TalentTableList.Contains(key(id)); });
  ids.Add("role", "role", [=](std::int64_t id) { return fits(id) && JsReader::RoleFigureList.Contains(key(id)); });
  // 旁白 is accepted without a role row; other speakers need one.
  ids.Add("speaker", "role", [=](std::int64_t id) {
    return id == static_cast<std::int64_t>(EnumGroup::TownCharacter::旁白) ||
           (fits(id) && JsReader::RoleFigureList.Contains(key(id)));
  });
  ids.Add("enemy", "enemy", [=](std::int64_t id) { return fits(id) && JsReader::RoleEnemyList.Contains(key(id)); });
  ids.Add("ending", "ending", [=](std::int64_t id) { return fits(id) && JsReader::EndTimeTables.Contains(key(id)); });
  ids.Add("buff", "buff", [=](std::int64_t id) { return fits(id) && JsReader::BuffTableList.Contains(key(id)); });
  // The bound follows LastLayer, but the 9 in the text is fixed and has to be changed by hand.
  ids.Add("layer", "abyss layer (1 to 9)", [](std::int64_t id) { return id >= 1 && id <= UI::Abyss::LastLayer; });
  // A quality whose pool is missing or empty fails, as it offers nothing to draw.
  ids.Add("item quality", "quality with loot items", [=](std::int64_t q) {
    const std::vector<int>* pool = fits(q) ? JsReader::QualityItem.Find(key(q)) : nullptr;
    return pool && !pool->empty();
  });
  // Qualities count from 1 and pools from 0: with 5 pools, quality 5 reads pools[4] and 6 is
  // refused before indexing.
  ids.Add("equipment quality", "quality with equipment", [](std::int64_t q) {
    const auto& pools = Data::GlobalData::EquipQuality;
    return q >= 1 && q <= static_cast<std::int64_t>(pools.size()) && !pools[static_cast<std::size_t>(q - 1)].empty();
  });
}
