/*
 * Shows a run's ending with its pictures, achievements and go power, lets a reward ad double that
 * power once, and leads on to a new run. Either Init fills the window through Refill and
 * ShowPictures. The ad's result comes back as an event, so the window is registered for it only
 * between the request and the answer. Enter wraps the steps to the new run so that the loading
 * overlay is released however they end.
 */
#include "game/ui/EndWindow.h"

#include <exception>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/tasks/SequenceCancelled.h"
#include "engine/tasks/Wait.h"
#include "game/data/JsReader.h"
#include "game/events/EventManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneRef.h"
#include "game/platform/SDKManager.h"
#include "game/platform/VexAd.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/IntRange.h"
#include "game/ui/AchievementCard.h"
#include "game/ui/LoadDataWindow.h"
#include "game/ui/WindowForms.h"

namespace UI {

// The window may go away while an ad is still pending; a registration left behind would point at a
// destroyed object.
EndWindow::~EndWindow() { EventManager::Unregister(this, &EndWindow::GetDoubleGoPower); }

// Resets what an earlier ending left: the ad button, the doubling flag and the list of cards.
void EndWindow::Refill() {
  if (recoverBtn && !recoverBtn->Owner().ActiveSelf()) recoverBtn->Owner().SetActive(true);
  _doubleGoPower = false;
  if (AchList) {
    // Old cards go first, otherwise a second Init would list the achievements twice.
    AchList->DestroyChildren();
    for (int id : Data::GameSave::Player::AchNow) {
      auto* card = engine::Assets::Current().Instantiate(AchievementCard::Template, *AchList).GetComponent<AchievementCard>();
      const Data::AchTable* row = Sys::JsReader::AchTable.Find(id);
      // An id missing from the table still gets its card, with an empty name, and the error tells
      // which one it was.
      if (!row) engine::Log::Error("[GM] 成就表中没有成就 {}", id);
      if (card && card->nameText) card->nameText->text = row ? row->Name : "";
    }
  }
  SetGoPower();
}

// One name serves both pictures: it is looked up in the background folder and again in the title
// folder.
void EndWindow::ShowPictures(const std::string& name, const std::string& text) {
  if (background) background->SetSprite(BackgroundFolder + name);
  if (title) title->SetSprite(TitleFolder + name);
  if (desc) desc->text = text;
}

void EndWindow::Init(int endingId) {
  Refill();
  // An unknown ending keeps the pictures and text shown before, while the list and the power are
  // already refilled.
  if (const Data::TimeTable* ending = Sys::JsReader::EndTimeTables.Find(endingId))
    ShowPictures(ending->Background, ending->Desc);
}

void EndWindow::Init(const std::string& description, const std::string& icon) {
  Refill();
  ShowPictures(icon, description);
}

void EndWindow::SetGoPower() {
  if (goPower) goPower->text = fmt::format("{0}", Data::GameSave::Player::GetNowRoundGoPower());
}

void EndWindow::OpenGetDoubleGoPowerAD() {
  // Registered before the ad is requested, so that its result cannot arrive unheard.
  EventManager::Register(this, &EndWindow::GetDoubleGoPower);
  Sys::VexAd::LoadRewardAd();
}

void EndWindow::GetDoubleGoPower(const Event::Ad::AdPlayEndEvent& payload) {
  // One request answers for one result: without this, an ad played for something else later would
  // also reach this window.
  EventManager::Unregister(this, &EndWindow::GetDoubleGoPower);
  // An ad that was not played to its end changes nothing and leaves the button up for another try.
  if (!payload.End || _doubleGoPower) return;
  if (recoverBtn) recoverBtn->Owner().SetActive(false);
  _doubleGoPower = true;
  const int power = Data::GameSave::Player::GetNowRoundGoPower();
  // Adding the power to itself doubles it, 30 to 60; the new value is stored first because
  // SetGoPower reads it back from the player.
  Data::GameSave::Player::SetNowRoundGoPower(Data::IntRange::Add(power, power));
  SetGoPower();
}

// Runs the steps inside ReleasingBusy, which needs the controller; without one, nothing is started
// and only the error is logged.
engine::Routine EndWindow::Enter() {
  // The overlay goes on every way out, the failure to the player.
  if (gameManager) {
    (void)co_await gameManager->ReleasingBusy(EnterSteps());
    co_return;
  }
  engine::Log::Error("[GM] 游戏管理组件未绑定!");
}

engine::Task<> EndWindow::EnterSteps() {
  // Both references are checked before the overlay opens and the run is reset, so a missing one
  // stops the steps while nothing has changed yet.
  SceneRef::Need(loadDataWindow, "加载遮罩");
  SceneRef::Need(gameManager, "游戏管理");
  // The overlay opens ahead of the reset, and the short wait gives it time to appear before the
  // game state changes beneath it.
  loadDataWindow->Open(LoadDataWindow::kWorking);
  co_await engine::Delay(75);
  gameManager->ResetNew();
  // The achievement points, counted after the reset so this run's count, go to the leaderboard
  // (not awaited).
  if (gameManager->sdkManager) gameManager->sdkManager->PushRankPoint(Data::GameSave::Player::GetAchPoint());
  Close();
  // The task lasts a little beyond Close, so the overlay is not released until the window has had
  // time to go.
  co_await engine::Delay(200);
}

void EndWindow::Open() { WindowForms::OpenStandard(Owner(), overLayer.Get()); }

void EndWindow::Close() { WindowForms::CloseStandard(Owner(), overLayer.Get()); }

}  // namespace UI
