#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "game/windows/Office.h"

namespace UI {

// The office's sale-by-quality panel: five quality buttons with their tick marks, the summed value
// of the shown stacks of the chosen qualities, and the button that sells them all. It stays open
// through a sale; the office's rebuild afterwards clears the choice.
class OfficeExchange : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<engine::TextLabel> PriceText;
  engine::Ref<engine::GameObject> L1Image;
  engine::Ref<engine::GameObject> L2Image;
  engine::Ref<engine::GameObject> L3Image;
  engine::Ref<engine::GameObject> L4Image;
  engine::Ref<engine::GameObject> L5Image;
  engine::Ref<Office> office;
  engine::Ref<engine::Button> exchangeBtn;
  // The chosen qualities, position quality - 1.
  std::array<bool, Office::kQualities> select{};

  void Open();
  // Each of the panel and its layer only if active.
  void Close();
  // Flips the choice of quality i + 1 (other positions are ignored); the tick, the value label
  // and the sell button follow.
  void ChangeSelect(int i);
  // Nothing chosen, no tick, "0", the sell button off.
  void ResetSelect();
  void SellSelectQuality();

 private:
  engine::GameObject* Tick(std::size_t i) const;
};

}  // namespace UI
