#pragma once
#include <vector>

#include "engine/tasks/Routine.h"
#include "engine/widgets/ScrollView.h"
#include "game/data/EnumGroup.h"
#include "game/state/MsgRecord.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"

namespace UI {
class DayWindow;
class GiftAndFoodShop;
class Office;
class PlayerBackpack;
class Shop;
class Team;
namespace Refining {
class RefiningWindow;
}
namespace Colosseum {
class ColosseumWindow;
}
}  // namespace UI

// The town screen: the player's status labels, the day, the next-day and energy-ad buttons, the
// map with the town's district buttons (switched on as the days pass) with the portraits of the
// people to be met there, the markers of places not yet visited, and the town's message log. A
// window that pops out and closes on its own, with no dimming layer.
class TownManager : public engine::Behaviour {
 public:
  // The six primary attributes, 2000 to 2005.
  engine::Ref<engine::TextLabel> levelText;
  engine::Ref<engine::TextLabel> level2Text;
  engine::Ref<engine::TextLabel> level3Text;
  engine::Ref<engine::TextLabel> level4Text;
  engine::Ref<engine::TextLabel> level5Text;
  engine::Ref<engine::TextLabel> level6Text;
  // The health text and bar: in the scene, hidden; the game's code never writes them.
  engine::Ref<engine::TextLabel> hpText;
  engine::Ref<engine::Slider> hpSlider;
  engine::Ref<engine::TextLabel> playerMoneyText;
  engine::Ref<engine::TextLabel> playerEnergyText;
  engine::Ref<engine::TextLabel> playerGoPowerText;
  // The message log: the container of its cards, the root of its layout and its scroll view.
  engine::Ref<engine::GameObject> msgList;
  engine::Ref<engine::GameObject> msg;
  engine::Ref<engine::ScrollView> msgListScrollRect;
  engine::Ref<engine::GameObject> mapButton;
  engine::Ref<engine::TextLabel> dayText;
  engine::Ref<engine::Button> nextDayBtn;
  engine::Ref<engine::Button> addEnergyBtn;
  engine::Ref<UI::PlayerBackpack> playerBackpack;
  engine::Ref<UI::DayWindow> dayWindow;
  // The party window, the equipment shop and the gift and food shop.
  engine::Ref<UI::Team> team;
  engine::Ref<UI::Shop> shop;
  engine::Ref<UI::GiftAndFoodShop> giftAndFoodShopWindow;
  // The office, the smithy and the colosseum.
  engine::Ref<UI::Office> office;
  engine::Ref<UI::Refining::RefiningWindow> refiningWindow;
  engine::Ref<UI::Colosseum::ColosseumWindow> colosseumWindow;
  // The parent of the map buttons.
  engine::Ref<engine::GameObject> placeAvatar;
  // The map buttons in the order the days switch them on, and the markers of unvisited places.
  std::vector<engine::Ref<engine::GameObject>> btnMap;
  std::vector<engine::Ref<engine::GameObject>> btnPoint;
  // The log's layout needs rebuilding.
  bool run = false;

  static constexpr std::size_t MsgCardCapacity = 32;

  void OnFirstFrame() override;

  void Open();
  void Close();
  // Before a run is shown: every map button hidden, the log rebuilt from the saved one (a record
  // naming no known event, or an option it lacks, is skipped with a warning), every marker hidden.
  void Init();
  // "第{0}天" with the day.
  void RefDayText();
  // Switches on the first n map buttons; never switches one off.
  void MapBtnDisplay(int n);
  // The energy ad is offered once on every fifth day.
  void RefAdBtn();
  // The portraits on every district's map button: one per person row the district shows today.
  // A person without a role row ends it there, with an error.
  void RefAvatar();
  // Adds the record's card to the log (the oldest goes beyond 32 cards); false, with a warning and
  // no card, when the record names no known event or an option the event lacks.
  bool Push(const Data::MsgRecord& record);
  void ClearMsg();
  // Lays out every child of the container at once, and each child's own children after it.
  static void ForceRebuildLayout(engine::GameObject& container);
  // From the first call on, lays the log out at the end of every frame it changed in.
  engine::Routine Ref();
  // The town's facility windows; one missing from the scene says so in the log.
  void OpenExtWindow(EnumGroup::Place place);
  // The old scene ids of the facilities (1101, 1102, 1301, 1307 and 11000000 to 11000003).
  void OpenExtWindow(int sceneId);
  // The markers of scenes with a row not yet visited that the run may see (old scene table).
  void RefPoint();

 private:
  // The old scene id of each marker, by position.
  std::vector<int> pt{1000, 1100, 1200, 1300, 1400};
  void FacilityMissing(const char* window) const;
};
