/*
 * Shows talents or marks on the cards by position and derives the selection caption from the same
 * pass. Both Refresh forms walk their map in order and end in SetSelectCount, so cards and caption
 * change together.
 */
#include "game/flow/StartManger.h"

#include <fmt/format.h>

#include "game/ui/WindowForms.h"

void StartManger::Refresh(const Talents& talents) {
  std::size_t i = 0;
  int active = 0;
  for (const auto& [id, talent] : talents) {
    if (StartCard* card = Card(i)) {
      // A Quality of 0 gives -1, which becomes a huge unsigned index; the bounds test then rejects
      // it and the card gets no picture.
      const auto tier = static_cast<std::size_t>(talent.table.Quality - 1);
      card->Show(talent.table.Name, talent.table.Description, tier < cardsRank.size() ? cardsRank[tier] : nullptr);
      card->SetMarked(talent.IsActive);
    }
    // Counted outside the card check, so an active talent without a card still counts.
    active += talent.IsActive ? 1 : 0;
    ++i;
  }
  SetSelectCount(active);
}

void StartManger::Refresh(const Marks& marks) {
  std::size_t i = 0;
  int active = 0;
  // The key is not used: the i-th entry belongs to card i, and texts and pictures stay as they
  // are.
  for (const auto& [card, marked] : marks) {
    if (StartCard* shown = Card(i)) shown->SetMarked(marked);
    active += marked ? 1 : 0;
    ++i;
  }
  SetSelectCount(active);
}

std::string StartManger::SelectCountText(int n) {
  // From three upwards the caption is fixed, so a count of 4 also reads 3/3.
  if (n >= 3) return "请选择您的专属事件 <color=#930000>(3/3)</color>";
  return fmt::format("请选择您的专属事件 ({0}/3)", n);
}

void StartManger::SetSelectCount(int n) {
  if (selectCount) selectCount->text = SelectCountText(n);
}

void StartManger::Open() { UI::WindowForms::OpenStandard(Owner(), overLayer.Get()); }

void StartManger::Close() { UI::WindowForms::CloseStandard(Owner(), overLayer.Get()); }
