/*
 * Lists the player's pieces of one equipment type and passes the chosen one to the party window.
 * Open fills the list before the window is shown; pressing a card opens the confirmation popup
 * held by Team, and agreeing there calls Team::WearEquip with the piece's position in EquipList.
 * The cards are reused between openings.
 */
#include "game/windows/TeamEquip.h"

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/tasks/Wait.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GlobalFunc.h"
#include "game/ui/WindowForms.h"
#include "game/windows/BackpackCard.h"
#include "game/windows/Team.h"

namespace UI {

engine::Routine TeamEquip::Open(EnumGroup::Equip typeEquip) {
  if (loadDataWindow) loadDataWindow->Open(LoadDataWindow::kWorking);
  co_await engine::Delay(50);
  RefreshEquipList(typeEquip);
  co_await engine::Delay(150);
  WindowForms::ActivateIfInactive(Owner());
  WindowForms::Play(Owner(), "Out");
  co_await engine::Delay(150);
  WindowForms::TakeInput(Owner(), true);
  co_await engine::Delay(50);
  if (loadDataWindow) loadDataWindow->Close();
}

engine::Routine TeamEquip::Close() {
  WindowForms::Play(Owner(), "Close");
  co_await engine::Delay(150);
  // Input is released and the object deactivated after the delay, which leaves the closing
  // animation time to play.
  WindowForms::TakeInput(Owner(), false);
  Owner().SetActive(false);
}

void TeamEquip::RefreshEquipList(EnumGroup::Equip equipType) {
  using Player = Data::GameSave::Player;
  if (!itemList) return;
  std::size_t used = 0;
  std::size_t position = 0;
  const auto& list = Player::EquipList;
  for (const auto& entry : Data::GlobalFunc::RefEquip(list)) {
    // The join keeps the list's order and only leaves entries out, so the entry lies further on.
    while (position < list.size() && list[position] != entry.Save) ++position;
    if (entry.Table->EquipType != static_cast<int>(equipType)) continue;
    // Existing cards are reused first and new ones created when they run out: three pieces with
    // five cards leave two, hidden at the end.
    engine::GameObject& object = used < itemList->ChildCount()
                                     ? *itemList->Child(used)
                                     : engine::Assets::Current().Instantiate("BackpackCard", *itemList);
    auto* card = object.GetComponent<BackpackCard>();
    if (!card || !card->iButton) {
      engine::Log::Error("[{}] BackpackCard 模板没有物品卡片组件或按钮", logTag);
      return;
    }
    ++used;
    object.SetActive(true);
    // The position in the full EquipList, not in the filtered view: matching pieces at 1 and 4
    // fill cards 0 and 1 but carry 1 and 4, which is what WearEquip expects.
    card->Index = static_cast<int>(position);
    card->IsItem = false;
    card->ID = entry.Save->ID;
    card->Refuse(entry.Table->Name, "UI/Goods/equip/" + entry.Table->Icon, entry.Table->Quality,
                 entry.Save->RefinedCount);
    // A reused card still has the listener from its earlier piece, which would otherwise fire as
    // well.
    card->iButton->RemoveAllListeners();
    const auto piece = entry.Save;
    card->iButton->AddListener([this, card, piece] {
      engine::Log::Info("[{0}] {1} {2} {3}", logTag, card->Index, card->ID, card->IsItem);
      if (!teamWindow || !teamWindow->playerBackpackEquipCheck) return;
      // Copied at the press, so refilling the card while the popup is open does not change what
      // the confirmation passes on.
      const int index = card->Index;
      engine::Ref<Team> team = teamWindow;
      engine::Ref<TeamEquip> self(this);
      teamWindow->playerBackpackEquipCheck->Set(
          *piece, "装备",
          [team, self, index] {
            if (team) team->WearEquip(index);
            if (self) self->Close();
          },
          nullptr);
      teamWindow->playerBackpackEquipCheck->Open();
    });
  }
  if (tip) tip->SetActive(used == 0);
  for (std::size_t i = used; i < itemList->ChildCount(); ++i) itemList->Child(i)->SetActive(false);
}

}  // namespace UI
