#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/widgets/TextLabel.h"
#include "game/ui/LoadDataWindow.h"

namespace Data {
struct AchTable;
}

namespace UI {

class AchCard;

// The achievements window (成就): one card per row of the achievement table, the achievements
// the player has gained for good first, in the order gained and marked, then the others in table
// order, with the sum of the gained ones' points. It reads local data only. The cards are made
// once at start-up and refreshed at every opening. An id of the saved list without a table row,
// or given twice, is skipped with a warning (a save from an older table).
class AchievementsWindow : public engine::Behaviour {
 public:
  static constexpr const char* LOGTag = "AchievementsWindow";

  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<engine::GameObject> itemList;
  engine::Ref<engine::TextLabel> pointCount;
  engine::Ref<LoadDataWindow> loadDataWindow;

  // Destroys the cards at once and makes one per table row, in table order, all unmarked; the
  // total counts the gained ones.
  void LoadAll();
  // Shows the window behind the busy overlay and refreshes the cards.
  engine::Routine Open();
  // Fills the cards, gained first; yields true.
  engine::Task<bool> Ref();
  void Close();

 private:
  // The gained ids that have a table row, each once, in the order gained.
  static std::vector<int> Gained();
  static void Show(AchCard& card, int id, const Data::AchTable& row, bool gained);
};

}  // namespace UI
