/*
 * Moves a partner's favour in the save, then queues the line that tells of it. The line shows the
 * amount asked for, not a difference read back from the save.
 */
#include "game/story/FavourChangeAction.h"

#include <fmt/format.h>

#include "game/state/GameSavePartner.h"
#include "game/story/StoryRoles.h"
#include "game/story/TownFsmManager.h"

void FavourChangeAction::Change(std::int32_t amount, bool raise) {
  using Partner = Data::GameSave::Partner;
  if (raise)
    Partner::AddPartner(人物, amount);
  else
    Partner::DelPartner(人物, amount);
  const std::string name = StoryRoles::Name(人物, StoryRoles::ByKey(人物));
  Town().attrList.push_back(raise ? fmt::format("<color=\"green\">{}好感度增加 {}", name, amount)
                                  : fmt::format("<color=\"red\">{}好感度减少 {}", name, amount));
}
