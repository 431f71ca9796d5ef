/*
 * Turns the speaker's number into a name and portrait and puts them on one side of the dialogue
 * window.
 */
#include "game/story/Town/设置对话者.h"

#include <string>

#include "game/data/EnumGroup.h"
#include "game/data/RoleFigure.h"
#include "game/story/ChartWindow.h"
#include "game/story/StoryRoles.h"

namespace Fsm::Town {

void 设置对话者::OnEnter() {
  ChartWindow& chart = Chart();
  // Returns before any role lookup, since the narrator has no plate to fill.
  if (对话者 == static_cast<std::int32_t>(EnumGroup::TownCharacter::旁白)) return chart.SetNone();
  const bool protagonist = 对话者 == static_cast<std::int32_t>(EnumGroup::TownCharacter::星云);
  // The protagonist's number serves directly as the row key; any other number is matched through
  // its member name, so the row found may have a different key.
  const Data::RoleData::Figure* row = protagonist ? StoryRoles::ByKey(对话者) : StoryRoles::ByMemberName(对话者);
  const std::string avatar = row ? StoryRoles::AvatarPath(*row) : std::string();
  const std::string name = StoryRoles::Name(对话者, row);
  if (protagonist)
    chart.SetRight(name, avatar);
  else
    chart.SetLeft(name, avatar);
}

}  // namespace Fsm::Town
