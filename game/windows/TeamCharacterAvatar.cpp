/*
 * Switches a slot's selection and team marks through one helper, which skips an unset mark or one
 * already in the wanted state.
 */
#include "game/windows/TeamCharacterAvatar.h"

namespace UI {

namespace {

void Mark(engine::GameObject* mark, bool shown) {
  if (mark && mark->ActiveSelf() != shown) mark->SetActive(shown);
}

}  // namespace

void TeamCharacterAvatar::SetSelect(bool shown) { Mark(select.Get(), shown); }

void TeamCharacterAvatar::SetOrganize(bool shown) { Mark(organizeStatus.Get(), shown); }

}  // namespace UI
