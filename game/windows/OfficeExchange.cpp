/*
 * Holds the choice of qualities and shows what selling them would bring. ChangeSelect flips one
 * and adds up the sums that Office::Calc left in office->Count; SellSelectQuality hands the choice
 * to the office, whose Calc calls ResetSelect here.
 */
#include "game/windows/OfficeExchange.h"

#include "engine/core/NumberText.h"
#include "game/state/IntRange.h"
#include "game/ui/WindowForms.h"

namespace UI {

engine::GameObject* OfficeExchange::Tick(std::size_t i) const {
  // The order ties each mark to its quality: position 0 is L1Image. The caller keeps i below 5.
  const engine::Ref<engine::GameObject>* ticks[] = {&L1Image, &L2Image, &L3Image, &L4Image, &L5Image};
  return ticks[i]->Get();
}

void OfficeExchange::Open() { WindowForms::OpenStandard(Owner(), overLayer.Get()); }

void OfficeExchange::Close() { WindowForms::CloseStandard(Owner(), overLayer.Get()); }

void OfficeExchange::ResetSelect() {
  select.fill(false);
  for (std::size_t i = 0; i < select.size(); ++i)
    if (engine::GameObject* tick = Tick(i)) tick->SetActive(false);
  if (PriceText) PriceText->text = "0";
  if (exchangeBtn) exchangeBtn->interactable = false;
}

void OfficeExchange::ChangeSelect(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= select.size()) return;
  const auto chosen = static_cast<std::size_t>(i);
  select[chosen] = !select[chosen];
  if (engine::GameObject* tick = Tick(chosen)) tick->SetActive(select[chosen]);
  // Summed anew on each press: with Count {10, 0, 30, 0, 0}, choosing positions 0 and 2 shows 40,
  // and position 1 alone leaves the button off.
  int total = 0;
  for (std::size_t k = 0; k < select.size(); ++k)
    if (select[k] && office) total = Data::IntRange::Add(total, office->Count[k]);
  if (exchangeBtn) exchangeBtn->interactable = total > 0;
  if (PriceText) PriceText->text = engine::NumberText::Label(total);
}

void OfficeExchange::SellSelectQuality() {
  if (office) office->SellSelectQuality(select);
}

}  // namespace UI
