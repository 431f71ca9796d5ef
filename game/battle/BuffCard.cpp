/*
 * Fills the widgets of one buff row; each setter skips a widget reference that is not set, so a
 * partly wired card is accepted. Text touches no card and only builds a string.
 */
#include "game/battle/BuffCard.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "game/data/GlobalData.h"

namespace UI {

void BuffCard::SetBuffName(const std::string& text) {
  if (buffName) buffName->text = text;
}

void BuffCard::SetLevel(int quality) {
  if (!background) return;
  const auto* frame = Data::GlobalData::BuffQualitySprite.Find(quality);
  background->SetSprite(frame ? *frame : nullptr);
}

void BuffCard::SetF(bool negative) {
  if (buffIcon) buffIcon->Owner().SetActive(negative);
}

void BuffCard::SetRound(int rounds) {
  if (round) round->text = rounds < 0 ? std::string("∞回合") : fmt::format("{0}回合", rounds);
}

std::string BuffCard::Text(const std::string& name, const std::string& attrName, double value) {
  // Both ends are excluded: 0.15 reads "+15%", while 1 reads "+1". A negative value brings its own
  // minus sign, and 0 gets no sign.
  const bool share = value > -1 && value < 1;
  return fmt::format("{0}  {1} {2}{3}{4}", name, attrName, value > 0 ? "+" : "",
                     engine::NumberText::Label(share ? value * 100 : value), share ? "%" : "");
}

}  // namespace UI
