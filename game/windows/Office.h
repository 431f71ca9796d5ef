#pragma once
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "game/ui/LoadDataWindow.h"

namespace UI {

class OfficeCard;
class OfficeExchange;

// The office (办事处): buys the loot the player brought home from the abyss. Each stack is worth
// its quality's sell price times its quantity; the player ticks stacks and sells them, or sells
// every stack of chosen qualities through the exchange panel. Quality-6 stacks, and stacks whose
// quality has no gold row, get no card and are never bought. A sale pays, removes the stacks,
// rebuilds the list and saves the run, behind the busy overlay.
class Office : public engine::Behaviour {
 public:
  static constexpr const char* LOGTag = "Office";
  static constexpr int kQualities = 5;

  engine::Ref<engine::GameObject> contentOfficeItemList;
  engine::Ref<engine::TextLabel> Gold;
  engine::Ref<OfficeExchange> officeExchange;
  engine::Ref<engine::Button> exchangeBtn;
  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<LoadDataWindow> loadDataWindow;
  // Per quality 1 to 5 (position quality - 1): the summed value and the ids of the shown stacks.
  std::array<int, kQualities> Count{};
  std::array<std::vector<int>, kQualities> Group;

  // Destroys every stack card at once.
  void Init();
  // Rebuilds the list, then shows the window over its layer.
  void Open();
  // Hides the window and its layer, then the exchange panel.
  void Close();
  // Resets the panel, the ticks and the sums, and shows one card per sellable stack, reusing the
  // shown cards in order and hiding the rest.
  void Calc();
  // Ticks the stack off (false) when ticked, else ticks it (true); the value label and the sell
  // button follow.
  bool InputOrOut(int id, int price);
  // Sells the ticked stacks.
  engine::Routine Sell();
  // Sells every shown stack of the chosen qualities (position quality - 1).
  engine::Routine SellSelectQuality(std::array<bool, kQualities> input);

  int TickedValue() const { return _gold; }
  const std::vector<int>& Ticked() const { return _sellList; }

 private:
  OfficeCard* CardAt(std::size_t shown);
  // The sale's frame: overlay, sound and waits around paying `gold` and removing `ids`.
  engine::Routine Sale(int gold, std::vector<int> ids);

  int _gold = 0;
  std::vector<int> _sellList;
};

}  // namespace UI
