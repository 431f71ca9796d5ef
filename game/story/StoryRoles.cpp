/*
 * Finds a character's role row by number or by member name, and turns a row, or its absence, into
 * a name to show.
 */
#include "game/story/StoryRoles.h"

#include "engine/log/Log.h"
#include "game/data/EnumGroup.h"
#include "game/data/JsReader.h"
#include "game/data/RoleFigure.h"

const Data::RoleData::Figure* StoryRoles::ByKey(std::int32_t id) { return Sys::JsReader::RoleFigureList.Find(id); }

const Data::RoleData::Figure* StoryRoles::ByMemberName(std::int32_t speaker) {
  const std::string_view name = EnumGroup::NameOf(static_cast<EnumGroup::TownCharacter>(speaker));
  // Without this stop, a number that is no member would match a row with an empty Name.
  if (name.empty()) return nullptr;
  for (const auto& [key, row] : Sys::JsReader::RoleFigureList)
    if (row.Name == name) return &row;
  return nullptr;
}

std::string StoryRoles::Name(std::int32_t id, const Data::RoleData::Figure* row) {
  if (row) return row->Name;
  std::string name(EnumGroup::NameOf(static_cast<EnumGroup::TownCharacter>(id)));
  // A number that is no member is shown as its digits, so 999 gives "999".
  if (name.empty()) name = std::to_string(id);
  engine::Log::Warning("[Fsm] 角色表里没有 {} ({}): 只显示名字", name, id);
  return name;
}

std::string StoryRoles::AvatarPath(const Data::RoleData::Figure& row) {
  return "UI/Character/role_figure/avatar/" + row.Icon;
}
