// The run's start: the talent draw, the talent screen's marks and the intro.
#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/tasks/SequenceCancelled.h"
#include "engine/tasks/Wait.h"
#include "game/battle/Calculate.h"
#include "game/battle/Display.h"
#include "game/data/JsReader.h"
#include "game/events/EventManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneRef.h"
#include "game/flow/StartManger.h"
#include "game/flow/TownManager.h"
#include "game/platform/VexAd.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePlayer.h"
#include "game/ui/FirstWindow.h"
#include "game/ui/LoadDataWindow.h"
#include "game/windows/Team.h"
#include "game/ui/UIManager.h"

using Data::GameSave;
using SceneRef::Need;

namespace {

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// The ids of a tier that are not drawn yet.
std::size_t Fresh(const std::vector<int>& tier, const std::vector<int>& drawn) {
  std::size_t n = 0;
  // A talent id is counted when the draw does not hold it yet; DrawTalents uses the sum to tell
  // beforehand whether a draw can be completed.
  for (int id : tier) n += Contains(drawn, id) ? 0 : 1;
  return n;
}

}  // namespace

int GameManager::AreaGet(std::span<const float> weights) {
  return Battle::Calculate::RandomValue(std::vector<float>(weights.begin(), weights.end()));
}

GameManager::TalentCards GameManager::D2CovDT2(const TalentMarks& marks) {
  TalentCards talents;
  // Ids the talent table no longer has are left out silently, so the result may be smaller than
  // the input.
  for (const auto& [id, active] : marks)
    if (const auto* row = Sys::JsReader::TalentTableList.Find(id)) talents.TryAdd(id, {*row, active});
  return talents;
}

GameManager::TalentMarks GameManager::DT2CovD2(const TalentCards& talents) {
  TalentMarks marks;
  for (const auto& [id, talent] : talents)
    if (Sys::JsReader::TalentTableList.Contains(id)) marks.TryAdd(id, talent.IsActive);
  return marks;
}

// Tops `drawn` up to `until` different ids; `until` is the total wanted, not the number to add.
// Tier 0 draws from all weighted tiers, any other value from that tier alone. All checks come
// before the first draw, so a call that returns false leaves `drawn` unchanged.
bool GameManager::DrawTalents(std::vector<int>& drawn, std::size_t until, int tier) {
  const auto& tiers = Sys::JsReader::TalentLevelTableList;
  const int first = tier == 0 ? 1 : tier;
  const int last = tier == 0 ? static_cast<int>(TalentTierWeights.size()) : tier;
  std::size_t fresh = 0;
  for (int t = first; t <= last; ++t) {
    const std::vector<int>* ids = tiers.Find(t);
    if (!ids || ids->empty()) {
      engine::Log::Error("[{}] 天赋抽取失败: 天赋表中没有 {} 级天赋", Logtag, t);
      return false;
    }
    fresh += Fresh(*ids, drawn);
  }
  // The comparison keeps the unsigned subtraction from wrapping: with 9 drawn and 7 wanted the
  // need is 0, not a huge number.
  const std::size_t need = until > drawn.size() ? until - drawn.size() : 0;
  if (fresh < need) {
    if (tier == 0)
      engine::Log::Error("[{}] 天赋抽取失败: 天赋表只有 {} 个天赋可抽, 需要 {} 个", Logtag, fresh, need);
    else
      engine::Log::Error("[{}] 天赋抽取失败: 天赋表只有 {} 个未抽到的 {} 级天赋, 需要 {} 个", Logtag, fresh, tier, need);
    return false;
  }
  while (drawn.size() < until) {
    // AreaGet returns an index from 0 and tiers count from 1, hence the added 1: index 0 is tier
    // 1.
    const int t = tier == 0 ? AreaGet(TalentTierWeights) + 1 : tier;
    const std::vector<int>& ids = tiers.At(t);
    const int id = ids[static_cast<std::size_t>(engine::Random::Next(0, static_cast<int>(ids.size())))];
    // A repeated id is dropped and the loop draws again. The count above is what keeps this from
    // running on when too few undrawn ids are left.
    if (!Contains(drawn, id)) drawn.push_back(id);
  }
  return true;
}

void GameManager::ClearTalentWork() {
  _disTalent.clear();
  _tmpTalentList.Clear();
  _tmpTalent.clear();
  _lastTmpTalent.clear();
}

// Replaces the player's talents with the drawn ones, all unmarked, and saves at once. The order of
// `drawn` becomes the order of the cards: _disTalent turns a card's position into its talent id
// for SetTalent.
void GameManager::TakeDraw(const std::vector<int>& drawn) {
  ClearTalentWork();
  GameSave::Player::ClearTalent();
  TalentMarks unmarked;
  for (int id : drawn) unmarked.TryAdd(id, false);
  _disTalent = drawn;
  _tmpTalentList = D2CovDT2(unmarked);
  GameSave::Player::SetTalent(DT2CovD2(_tmpTalentList));
  if (startManger) startManger->Refresh(D2CovDT2(GameSave::Player::GetTalent()));
  GameSave::Player::SaveAll();
}

void GameManager::RandTalent() {
  // The draw goes into a local list and is taken over only when complete, so a failed draw keeps
  // the talents the player had.
  std::vector<int> drawn;
  if (DrawTalents(drawn, TalentCardCount, 0)) TakeDraw(drawn);
}

void GameManager::RandADTalent() {
  std::vector<int> drawn;
  // The limits are running totals: seven cards of any tier, then two of tier 4 to reach nine, then
  // tier 5 up to the full count. A later step may not repeat an id from an earlier one, and one
  // failing step abandons the whole draw.
  if (DrawTalents(drawn, 7, 0) && DrawTalents(drawn, 9, 4) && DrawTalents(drawn, TalentCardCount, 5)) TakeDraw(drawn);
}

void GameManager::StartTalent() {
  // Each opening and closing gets a new number, by which GetRefTalent recognises a video started
  // on an earlier visit.
  ++_talentVisit;
  _talentOpen = true;
  ClearTalentWork();
  if (GameSave::Player::GetTalent().Empty()) return RandTalent();
  const TalentCards saved = D2CovDT2(GameSave::Player::GetTalent());
  int card = 0;
  for (const auto& [id, talent] : saved) {
    _tmpTalentList.TryAdd(id, talent);
    // Talents saved as active are kept by card position, not by id, and apart from this visit's
    // marks. SetTalent refuses taps on them.
    if (talent.IsActive) _tmpTalent.push_back(card);
    _disTalent.push_back(id);
    ++card;
  }
  if (startManger) startManger->Refresh(saved);
}

void GameManager::OpenRefTalentAD() {
  // Remembers the visit the video was asked for; -1 stands for a request made while the talent
  // screen was not open.
  _refTalentVisit = _talentOpen ? _talentVisit : -1;
  EventManager::Register(this, &GameManager::GetRefTalent);
  Sys::VexAd::LoadRewardAd();
}

void GameManager::GetRefTalent(const Event::Ad::AdPlayEndEvent& ad) {
  EventManager::Unregister(this, &GameManager::GetRefTalent);
  if (!ad.End) return;
  // The open flag alone is not enough: with a video requested on visit 3, closing makes it 4 and
  // reopening 5. The screen is open again, but the numbers differ and the new visit's cards are
  // left alone.
  if (!_talentOpen || _refTalentVisit != _talentVisit)
    return engine::Log::Info("[{}] 天赋重抽: 天赋界面已离开, 不再重抽", Logtag);
  RandADTalent();
}

void GameManager::SetTalent(int card) {
  if (card < 0 || static_cast<std::size_t>(card) >= _disTalent.size())
    return engine::Log::Warning("[{}] 没有第 {} 张天赋卡", Logtag, card);
  auto refused = [] { engine::Log::Info("[{}] 去除天赋失败 只能重置点数", Logtag); };
  // Cards already active in the save cannot be switched off, and with four or more of them no card
  // can be changed.
  if (Contains(_tmpTalent, card) || _tmpTalent.size() >= 4) return refused();
  auto marked = std::find(_lastTmpTalent.begin(), _lastTmpTalent.end(), card);
  // The total is taken before the tap, so up to two marked cards leave room for one more and three
  // is the most. With three marked, a tap on one of this visit's marks still removes it, while a
  // tap on a new card is refused.
  if (_lastTmpTalent.size() + _tmpTalent.size() <= 2) {
    if (marked != _lastTmpTalent.end())
      _lastTmpTalent.erase(marked);
    else
      _lastTmpTalent.push_back(card);
  } else if (marked != _lastTmpTalent.end()) {
    _lastTmpTalent.erase(marked);
  } else {
    return refused();
  }
  TalentMarks marks;
  for (std::size_t k = 0; k < _disTalent.size(); ++k) {
    // Every card is worked out anew from both lists. The flag goes into _tmpTalentList, which
    // EndTalentSteps saves, while `marks` is keyed by card position and only updates the check
    // marks on the screen.
    const bool on = Contains(_lastTmpTalent, static_cast<int>(k)) || Contains(_tmpTalent, static_cast<int>(k));
    if (auto* talent = _tmpTalentList.Find(_disTalent[k])) talent->IsActive = on;
    marks.TryAdd(static_cast<int>(k), on);
  }
  if (startManger) startManger->Refresh(marks);
}

void GameManager::CloseTalent() {
  ++_talentVisit;
  _talentOpen = false;
  // Drops this visit's marks and shows the player's stored talents again; the choice was never
  // written to them.
  _lastTmpTalent.clear();
  if (startManger) startManger->Refresh(D2CovDT2(GameSave::Player::GetTalent()));
  GameSave::Master::SaveAll();
}

engine::Routine GameManager::EndTalent() {
  // The visit ends before the first wait, so a video that finishes while the steps are still
  // running can no longer redraw the talents being confirmed.
  ++_talentVisit;
  _talentOpen = false;
  const bool confirmed = co_await ReleasingBusy(EndTalentSteps());
  if (!confirmed) co_return;
  try {
    // Need throws when the window is not bound; the failure is caught here and shown, since the
    // steps awaited above no longer cover it.
    Need(firstWindow, "开场界面").Open();
  } catch (...) {
    ShowFailure(std::current_exception());
  }
}

engine::Task<> GameManager::EndTalentSteps() {
  Need(loadDataWindow, "加载遮罩").Open(UI::LoadDataWindow::kLoading);
  co_await engine::Delay(50);
  _tmpTalent.clear();
  _lastTmpTalent.clear();
  // The choice lives in the IsActive flags of _tmpTalentList, so clearing the two position lists
  // first loses nothing.
  GameSave::Player::SetTalent(DT2CovD2(_tmpTalentList));
  Need(startManger, "天赋界面").Refresh(D2CovDT2(GameSave::Player::GetTalent()));
  if (teamManager) teamManager->RefTalent();
  if (GameSave::Master::First()) {
    // The base points are calculated before the player display and the interface are refreshed, so
    // both show the new values.
    Battle::Calculate::BasePointCalc();
    Battle::Display::RefPlayer();
    RefUI();
  }
  GameSave::Master::InGame();
  GameSave::Master::SaveAll();
  co_await engine::Delay(300);
}

void GameManager::EndFirstWindow() {
  // Windows that are not bound are skipped here, unlike in EndTalentSteps, where a missing one is
  // an error.
  if (townManager) townManager->Open();
  if (startManger) startManger->Close();
  if (_uiManager) _uiManager->RefreshPlayerState();
  if (teamManager) teamManager->Init();
  InTown();
}
