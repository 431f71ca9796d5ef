#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/widgets/ScrollView.h"
#include "game/battle/BattleAttr.h"
#include "game/data/EnumGroup.h"
#include "game/state/SaveCache.h"
#include "game/ui/LoadDataWindow.h"
#include "game/windows/FilterButton.h"
#include "game/windows/PlayerConfirm.h"
#include "game/windows/PlayerEquipConfirm.h"
#include "game/windows/PlayerMoreConfirm.h"

class UIManager;

namespace UI {

class BackpackCard;

// The inventory window: the protagonist's unequipped goods in four tabs (equipment, materials,
// gifts, food) as a grid of reused item cards, each opening a read-only popup. It changes nothing
// in ordinary use; wearing and taking off are the party window's.
class PlayerBackpack : public engine::Behaviour {
 public:
  using Picture = std::shared_ptr<const engine::Sprite>;

  static constexpr const char* LOGTag = "PlayerBackpack";

  engine::Ref<UIManager> uiManager;
  engine::Ref<engine::GameObject> overLayer;
  Picture buttonNorImage;
  Picture buttonDisImage;
  engine::Ref<FilterButton> filterButton1;
  engine::Ref<FilterButton> filterButton2;
  engine::Ref<FilterButton> filterButton3;
  engine::Ref<FilterButton> filterButton4;
  engine::Ref<engine::GameObject> itemContent;
  engine::Ref<engine::ScrollView> itemScrollRect;
  engine::Ref<PlayerConfirm> playerBackpackCheck;
  engine::Ref<PlayerEquipConfirm> playerBackpackEquipCheck;
  engine::Ref<PlayerMoreConfirm> playerMoreConfirmCheck;
  engine::Ref<engine::GameObject> tipBackground;
  engine::Ref<engine::GameObject> tip;
  engine::Ref<LoadDataWindow> loadDataWindow;

  // Under the busy overlay: Init, then the window and its layer shown.
  engine::Routine Open();
  // Hides the window, destroys every card, and stops its input 75 ms later.
  engine::Routine Close();
  // Logs, clears the container the first time, shows the equipment tab, refreshes the status panels.
  void Init();
  // Shows tab 0 to 3 (equipment, materials, gifts, food) scrolled to the top; any other id only
  // scrolls. Ignored while a tab is being filled.
  void SwitchButton(int id);
  void OpenTip();
  void CloseTip();
  // The popup of a material, a food or a gift card (the first one given); nothing without any.
  void OpenItemInfo(const Data::ItemData::ItemCache* item, const Data::ItemData::FoodCache* food,
                    const Data::ItemData::GiftCache* gift, int index);
  // The popup of the equipment entry at that position of the inventory's equipment list.
  void OpenEquipInfo(int index);
  // Lines "<color=green>攻击力 +4</color>\r\n", one per pair in order.
  static std::string AttrAppend(const engine::OrderedMap<Battle::BattleAttr, int>& input);

  // The tab on show and whether a fill is running, for checks.
  int ShownTab() const { return _item; }
  bool Filling() const { return _loadLock; }

  // Not called by the game: the slot of that equipment type (10 to 13) emptied into the list, and
  // the entry at that position of the list put on, each under the busy overlay.
  engine::Routine TakeOffEquip(int input);
  engine::Routine WearEquip(int input);

 private:

  FilterButton* Tab(int id) const;
  // Fills the container with one card per shown entry of tab `id` and makes the rest transparent.
  void Fill(int id);
  template <class Cache, class Entry>
  std::size_t FillWith(const std::vector<Cache>& caches, const std::vector<std::shared_ptr<Entry>>& list,
                       const std::function<void(BackpackCard&, const Cache&)>& put);
  // The same for a tab of stacks: the kind, the icon folder, and a tap opening the stack's popup.
  template <class Cache, class Entry>
  std::size_t FillStacks(const std::vector<Cache>& caches, const std::vector<std::shared_ptr<Entry>>& list,
                         EnumGroup::ItemType type, const std::string& folder);
  BackpackCard* CardAt(std::size_t position);
  void ScrollToTop();
  // Runs a step; a failure goes to the log instead of out of the window's sequence.
  void Guarded(const char* what, const std::function<void()>& step);
  void RefreshPanels();
  void CloseItemCheck();

  bool _loadLock = false;
  int _item = 0;
  bool _one = true;
};

}  // namespace UI
