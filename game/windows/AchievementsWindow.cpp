/*
 * Builds one card for each achievement row and later refills the same cards in place. LoadAll must
 * have run before Open, since Ref only reuses the children it finds in itemList and makes none.
 * Both take the player's gained ids through Gained, which drops ids the table lacks, so later
 * table lookups succeed.
 */
#include "game/windows/AchievementsWindow.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/NumberText.h"
#include "engine/log/Log.h"
#include "engine/tasks/Wait.h"
#include "game/data/JsReader.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/IntRange.h"
#include "game/ui/WindowForms.h"
#include "game/windows/AchCard.h"

namespace UI {

namespace {
bool Holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

std::vector<int> AchievementsWindow::Gained() {
  std::vector<int> gained;
  for (int id : Data::GameSave::Player::Ach) {
    if (!Sys::JsReader::AchTable.Contains(id)) {
      engine::Log::Warning("[{}] 已获得的成就 {} 不在成就表中, 跳过", LOGTag, id);
    } else if (Holds(gained, id)) {
      engine::Log::Warning("[{}] 已获得的成就 {} 重复, 跳过", LOGTag, id);
    } else {
      gained.push_back(id);
    }
  }
  return gained;
}

void AchievementsWindow::Show(AchCard& card, int id, const Data::AchTable& row, bool gained) {
  card.id = id;
  card.SetSuccess(gained);
  card.SetName(row.Name);
  card.SetPoint(row.Point);
  card.SetDesc(row.Description);
}

void AchievementsWindow::LoadAll() {
  if (!itemList) return;
  itemList->DestroyChildren();
  const std::vector<int> gained = Gained();
  int total = 0;
  for (const auto& [id, row] : Sys::JsReader::AchTable) {
    auto& object = engine::Assets::Current().Instantiate(AchCard::Template, *itemList);
    AchCard* card = object.GetComponent<AchCard>();
    if (!card) {
      engine::Log::Error("[{}] {} 模板没有成就卡片组件", LOGTag, AchCard::Template);
      // Stops at the first failure: the template is the same for every row, so the others would
      // fail too.
      return;
    }
    Show(*card, id, row, false);
    if (Holds(gained, id)) total = Data::IntRange::Add(total, row.Point);
  }
  if (pointCount) pointCount->text = engine::NumberText::Label(total);
}

engine::Task<bool> AchievementsWindow::Ref() {
  co_await engine::Delay(10);
  // Checked references: a card destroyed during the waits is passed over.
  std::vector<engine::Ref<AchCard>> cards;
  if (itemList)
    for (std::size_t i = 0; i < itemList->ChildCount(); ++i)
      if (auto* card = itemList->Child(i)->GetComponent<AchCard>()) cards.emplace_back(card);
  // k is the next card to fill and runs on through both loops. With five cards and gained ids 7
  // and 3, cards 0 and 1 show 7 and 3, and cards 2 to 4 take the rest of the table in order.
  std::size_t k = 0;
  auto show = [&cards, &k](int id, const Data::AchTable& row, bool gained) {
    // k moves on even when the card is gone, so a destroyed card uses up its place and later ones
    // keep theirs.
    if (AchCard* card = cards[k++].Get()) Show(*card, id, row, gained);
  };
  int total = 0;
  // Read once and kept across the next wait, so both loops split the table by the same list.
  const std::vector<int> gained = Gained();
  for (int id : gained) {
    if (k >= cards.size()) break;
    const Data::AchTable& row = Sys::JsReader::AchTable.At(id);
    show(id, row, true);
    total = Data::IntRange::Add(total, row.Point);
  }
  co_await engine::Delay(100);
  for (const auto& [id, row] : Sys::JsReader::AchTable) {
    if (k >= cards.size()) break;
    if (!Holds(gained, id)) show(id, row, false);
  }
  if (pointCount) pointCount->text = engine::NumberText::Label(total);
  co_return true;
}

engine::Routine AchievementsWindow::Open() {
  co_await engine::Delay(100);
  if (loadDataWindow) loadDataWindow->Open(LoadDataWindow::kWorking);
  WindowForms::OpenStandard(Owner(), overLayer.Get());
  co_await engine::Delay(100);
  (void)co_await Ref();
  if (loadDataWindow) loadDataWindow->Close();
}

void AchievementsWindow::Close() { WindowForms::CloseStandard(Owner(), overLayer.Get()); }

}  // namespace UI
