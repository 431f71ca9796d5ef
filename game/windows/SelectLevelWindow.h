#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/windows/SelectLevel.h"

namespace UI::Colosseum {

class ColosseumWindow;

// The colosseum's level choice: a fading window over its layer with one SelectLevel button per
// starting level; a level above the highest one open (ColosseumLevel) is locked.
class SelectLevelWindow : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<ColosseumWindow> colosseumWindow;
  // Parent of the level buttons.
  engine::Ref<engine::GameObject> buttonList;
  std::vector<engine::Ref<SelectLevel>> _selectLevels;

  // Finds the buttons and binds each press to the colosseum's ChangeLevel with the button's level.
  void Init();
  // Finds the buttons again and locks each whose level is above ColosseumLevel.
  void Window();
  void Open();
  void Close();

 private:
  void FindButtons();
};

}  // namespace UI::Colosseum
