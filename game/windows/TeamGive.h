#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/widgets/Button.h"
#include "game/ui/LoadDataWindow.h"

namespace UI {

class Team;

// The party window's gift picker: one tickable stack card per gift stack below quality 6; the
// ticked stacks are given whole to the partner on show.
class TeamGive : public engine::Behaviour {
 public:
  static constexpr const char* logTag = "TeamGive";

  engine::Ref<engine::GameObject> itemList;
  engine::Ref<engine::Button> cancel;
  engine::Ref<engine::Button> ok;
  engine::Ref<Team> teamWindow;
  engine::Ref<LoadDataWindow> loadDataWindow;

  // Under the busy overlay: cleared, refilled, shown taking input.
  engine::Routine Open();
  void Close();
  // No gift chosen and every card destroyed.
  void Clear();
  // One card from the template "OfficeCard" per gift stack whose quality is not 6.
  void RefreshItemList();
  // Removes the id when chosen (false), else chooses it (true).
  bool InputOrOut(int id, int price);
  // The chosen gifts to the party window's partner on show.
  void Give();

  const std::vector<int>& Chosen() const { return _sellList; }

 private:
  std::vector<int> _sellList;
};

}  // namespace UI
