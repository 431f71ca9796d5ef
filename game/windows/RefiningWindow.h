#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextLabel.h"
#include "game/state/EquipSave.h"
#include "game/ui/LoadDataWindow.h"
#include "game/windows/FilterButton.h"
#include "game/windows/ItemSelectWindow.h"
#include "game/windows/ItemSlot.h"
#include "game/windows/PlayerConfirm.h"
#include "game/windows/PlayerEquipConfirm.h"

class UIManager;

namespace UI {
class BackpackCard;
}

namespace UI::Refining {

// The smithy (铁匠铺): one unequipped piece in the equipment slot is fed loot for progress towards
// its next refining star; a full bar turns the button into a paid upgrade, which adds a star, one
// drawn refining bonus and a tenth of the table's base values. Six-star pieces are not listed.
// The pieces reach the save file when the window closes.
class RefiningWindow : public engine::Behaviour {
 public:
  using Picture = std::shared_ptr<const engine::Sprite>;
  using Piece = std::shared_ptr<Data::ItemData::EquipSave>;

  static constexpr const char* logTag = "RefiningWindow";

  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<UIManager> uiManager;
  Picture buttonNorImage;
  Picture buttonDisImage;
  // The equipment tab and the materials tab.
  engine::Ref<FilterButton> filterButton1;
  engine::Ref<FilterButton> filterButton2;
  engine::Ref<engine::GameObject> itemContent;
  engine::Ref<engine::ScrollView> itemScrollRect;
  // Its fill shows the progress.
  engine::Ref<engine::Image> refiningValueSlide;
  engine::Ref<ItemSlot> setEquipSlot;
  engine::Ref<ItemSlot> setItemSlot;
  engine::Ref<engine::TextLabel> refiningValueText;
  // The player's money, written by the status refresh.
  engine::Ref<engine::TextLabel> goldText;
  // Gold the next star costs.
  engine::Ref<engine::TextLabel> refiningGoldText;
  engine::Ref<engine::TextLabel> btnText;
  // Set in the scene; refining does not use it.
  engine::Ref<PlayerConfirm> playerBackpackCheck;
  engine::Ref<PlayerEquipConfirm> playerBackpackEquipCheck;
  engine::Ref<ItemSelectWindow> itemSelectWindow;
  engine::Ref<LoadDataWindow> loadDataWindow;
  // The star row now and the star row after the next refining.
  std::vector<engine::Ref<engine::Image>> beforeStar;
  std::vector<engine::Ref<engine::Image>> afterStar;

  // Under the busy overlay: the equipment tab, the window shown, both slots empty.
  void Open();
  // Under the busy overlay: the window hidden, every card destroyed, then a full save.
  void Close();
  // 0 the equipment tab, 1 the materials tab; every id scrolls the list to its top. Ignored while
  // a tab is being filled.
  void SwitchButton(int id);
  // The refine button: stores the progress, or, with the bar full and the gold there, upgrades.
  void Refined();
  void RefreshEquipList();
  void RefreshItemList();
  // The card of the slotted piece dimmed and inert; DownRefiningEquip gives the card whose list
  // position is index back its look and input.
  void RefRefiningEquip();
  void DownRefiningEquip(int index);
  void SetStar(int star);
  // The popup of the piece at that position of the equipment list, placing it in the slot.
  void OpenEquipInfo(int index);
  // The popup of the slotted piece, taking it out.
  void OpenEquipInfoInSlot();
  // From the picker: count pieces of the stack at that position of the material list.
  void PushItem(int index, int count, int id);
  // The piece in the equipment slot, or none.
  Piece Rr() const;

  bool ItemPage() const { return _IsItemPage; }

 private:
  engine::Routine OpenSequence();
  engine::Routine CloseSequence();
  // The list's card at that position, reused or made, fully shown and taking input.
  BackpackCard* CardAt(std::size_t position);
  // Makes the cards from position `used` on invisible and inert.
  void HideCardsFrom(std::size_t used);
  void PlaceEquip(int index);
  void TakeOffEquip();
  void ChooseMaterial(int index);
  void EmptyEquipSlot();
  void ShowProgress(const std::string& text, float fill);
  // Runs a step; a failure goes to the log instead of out of the window.
  void Guarded(const char* what, const std::function<void()>& step);

  bool _loadLock = false;
  bool _IsItemPage = false;
};

}  // namespace UI::Refining
