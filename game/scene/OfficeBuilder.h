#pragma once
#include "engine/core/GameObject.h"
#include "game/windows/Office.h"
#include "game/windows/OfficeExchange.h"

namespace UI {
class LoadDataWindow;
}

// Builds the office "Office" over its layer "OfficeOverLayer" (the grid of stack cards
// contentOfficeItemList, the value label Gold, the sell button exchangeBtn, the panel button
// exchangePanelBtn and the close button) and, above it, its sale-by-quality panel "OfficeExchange"
// over "OfficeExchangeOverLayer" (buttons quality1 to quality5 with their ticks L1Image to L5Image,
// PriceText, its own exchangeBtn and closeBtn); both start hidden. Registers the card template.
class OfficeBuilder {
 public:
  struct Windows {
    UI::Office& office;
    UI::OfficeExchange& exchange;
  };
  static Windows Build(engine::GameObject& canvas);
  // The busy overlay, made later (it lies above every window).
  static void Wire(const Windows& windows, UI::LoadDataWindow& busy);
};
