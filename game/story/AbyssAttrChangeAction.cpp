#include "game/story/AbyssAttrChangeAction.h"

void AbyssAttrChangeAction::Change(std::int32_t amount, bool raise) {
  (void)amount;
  (void)raise;
}
