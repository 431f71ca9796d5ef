#include "game/windows/TeamListCard.h"

namespace UI {

void TeamListCard::SetOrganizeStatus(bool input) {
  if (organizeStatus) organizeStatus->SetActive(input);
}

}  // namespace UI
