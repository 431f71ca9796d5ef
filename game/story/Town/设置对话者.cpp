#include "game/story/Town/设置对话者.h"

#include <memory>
#include <utility>

#include "engine/assets/Assets.h"
#include "game/data/EnumGroup.h"
#include "game/data/RoleFigure.h"
#include "game/story/ChartWindow.h"
#include "game/story/StoryRoles.h"

namespace Fsm::Town {

void 设置对话者::OnEnter() {
  ChartWindow& chart = Chart();
  if (对话者 == static_cast<std::int32_t>(EnumGroup::TownCharacter::旁白)) return chart.SetNone();
  const bool protagonist = 对话者 == static_cast<std::int32_t>(EnumGroup::TownCharacter::星云);
  const Data::RoleData::Figure* row = protagonist ? StoryRoles::ByKey(对话者) : StoryRoles::ByMemberName(对话者);
  std::shared_ptr<const engine::Sprite> avatar;
  if (row) avatar = engine::Assets::Current().LoadSprite(StoryRoles::AvatarPath(*row));
  const std::string name = StoryRoles::Name(对话者, row);
  if (protagonist)
    chart.SetRight(name, std::move(avatar));
  else
    chart.SetLeft(name, std::move(avatar));
}

}  // namespace Fsm::Town
