/*
 * Draws one leaderboard row, turning a place number into digit pictures and writing the name and
 * points as text.
 */
#include "game/windows/RankCard.h"

#include "engine/core/NumberText.h"

namespace UI {

namespace {
constexpr const char* kDigits = "UI/Number/";
std::string Digit(int digit) { return kDigits + engine::NumberText::Label(digit); }
}  // namespace

void RankCard::Switch(engine::GameObject* object, bool active) {
  if (object && object->ActiveSelf() != active) object->SetActive(active);
}

void RankCard::SetRankNumber(int number) {
  // Exactly one of the digit group and the "not placed" picture is meant to show, so both are
  // switched from the same flag.
  const bool placed = number >= 1 && number <= kLastPlace;
  Switch(rankNumberGroup.Get(), placed);
  Switch(rankNoUp ? &rankNoUp->Owner() : nullptr, !placed);
  if (!placed) return;
  // Place 27 shows the pictures 2 and 7. Place 7 hides the tens picture and shows 7 in the ones
  // picture; place 2 takes "S1" from _more there instead.
  const bool tens = number >= 10;
  Switch(rankNumberTen ? &rankNumberTen->Owner() : nullptr, tens);
  if (tens) {
    if (rankNumberTen) rankNumberTen->SetSprite(Digit(number / 10));
    if (rankNumberOne) rankNumberOne->SetSprite(Digit(number % 10));
    return;
  }
  const auto special = _more.find(number);
  if (rankNumberOne) rankNumberOne->SetSprite(special != _more.end() ? kDigits + special->second : Digit(number));
}

void RankCard::Set(const std::string& uName, int point) {
  if (userName) userName->text = uName;
  if (pointCount) pointCount->text = engine::NumberText::Label(point);
}

}  // namespace UI
