/*
 * Shows favour as a bar and a text that share one divisor.
 */
#include "game/ui/ChartCard.h"

#include <fmt/format.h>

#include "game/data/GlobalData.h"

void ChartCard::SetFavour(int favour) {
  // Favour 99 fills 0.99 of the bar; at 100 the divisor switches to the cap, so the bar drops back
  // if the cap is above 100.
  const int divisor = favour < 100 ? 100 : Data::GlobalData::MaxPartnerFav;
  if (slider) slider->SetValue(static_cast<float>(favour) / static_cast<float>(divisor));
  if (faverText) faverText->text = fmt::format("好感度:{0}/{1}", favour, divisor);
}
