#pragma once
#include <cstdint>
#include <string>

namespace Data::RoleData {
struct Figure;
}

// The role-table rows the story actions show: by key, or by a speaker's member name (first row in
// table order with that name), and the name to show for a character without a row.
class StoryRoles {
 public:
  StoryRoles() = delete;
  static const Data::RoleData::Figure* ByKey(std::int32_t id);
  static const Data::RoleData::Figure* ByMemberName(std::int32_t speaker);
  // The row's name; without a row the member's name (its number when it is none), with a warning.
  static std::string Name(std::int32_t id, const Data::RoleData::Figure* row);
  // The portrait of a row: "UI/Character/role_figure/avatar/" + its icon.
  static std::string AvatarPath(const Data::RoleData::Figure& row);
};
