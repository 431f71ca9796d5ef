#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"

namespace UI {
class DayWindow;
}

// The town screen: the player's status labels, the day, the next-day and energy-ad buttons, the
// map with the town's district buttons (switched on as the days pass) and the markers of places
// not yet visited. A window that pops out and closes on its own, with no dimming layer.
class TownManager : public engine::Behaviour {
 public:
  // The six primary attributes, 2000 to 2005.
  engine::Ref<engine::TextLabel> levelText;
  engine::Ref<engine::TextLabel> level2Text;
  engine::Ref<engine::TextLabel> level3Text;
  engine::Ref<engine::TextLabel> level4Text;
  engine::Ref<engine::TextLabel> level5Text;
  engine::Ref<engine::TextLabel> level6Text;
  engine::Ref<engine::TextLabel> playerMoneyText;
  engine::Ref<engine::TextLabel> playerEnergyText;
  engine::Ref<engine::TextLabel> playerGoPowerText;
  engine::Ref<engine::GameObject> mapButton;
  engine::Ref<engine::TextLabel> dayText;
  engine::Ref<engine::Button> nextDayBtn;
  engine::Ref<engine::Button> addEnergyBtn;
  engine::Ref<UI::DayWindow> dayWindow;
  // The parent of the map buttons.
  engine::Ref<engine::GameObject> placeAvatar;
  // The map buttons in the order the days switch them on, and the markers of unvisited places.
  std::vector<engine::Ref<engine::GameObject>> btnMap;
  std::vector<engine::Ref<engine::GameObject>> btnPoint;

  void Open();
  void Close();
  // Before a run is shown: every map button and every marker hidden.
  void Init();
  // "第{0}天" with the day.
  void RefDayText();
  // Switches on the first n map buttons; never switches one off.
  void MapBtnDisplay(int n);
  // The energy ad is offered once on every fifth day.
  void RefAdBtn();
};
