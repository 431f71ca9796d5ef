/*
 * Fills a town message card and mirrors it by the speaker's side.
 */
#include "game/ui/TownCard.h"

void TownCard::SetIconShow(bool shown) {
  if (talkerImage) talkerImage->Owner().SetActive(shown);
}

void TownCard::SetMsg(const std::string& name, const std::string& text) {
  if (talkerText) talkerText->text = name;
  if (talkText) talkText->text = text;
}

void TownCard::SetDirection(bool left) {
  // The row is the layout group on the card's own object, not infoGroup; without one only the
  // name's alignment changes.
  if (auto* row = Owner().GetComponent<engine::LayoutGroup>()) row->reverse = !left;
  if (talkerText) talkerText->align = left ? engine::TextAlign::Left : engine::TextAlign::Right;
}
