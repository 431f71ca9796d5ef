/*
 * Runs the leaderboard window: opening it shows the window and starts a query behind the busy
 * overlay. InquireRank owns the overlay and the failure handling, while Query talks to the
 * platform and fills the cards, first the list and then the player's own row. Query throws freely,
 * because InquireRank turns failures into a log entry and a toast.
 */
#include "game/windows/RankWindow.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <stdexcept>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/tasks/SequenceCancelled.h"
#include "engine/tasks/Wait.h"
#include "game/events/EventManager.h"
#include "game/events/MsgEvents.h"
#include "game/flow/GameManager.h"
#include "game/platform/SDKManager.h"
#include "game/state/IntRange.h"
#include "game/ui/WindowForms.h"

namespace UI {

void RankWindow::OnFirstFrame() {
  if (rankList) rankList->DestroyChildren();
}

void RankWindow::Open() {
  WindowForms::OpenStandard(Owner(), overLayer.Get());
  InquireRank();
}

void RankWindow::Close() { WindowForms::CloseStandard(Owner(), overLayer.Get()); }

// A nickname that is present but not text gives an empty name; the user name is used only when
// there is no nickname key at all.
std::string RankWindow::NameOf(const nlohmann::json& user) {
  if (!user.is_object()) return "";
  const auto nickname = user.find("nickname");
  if (nickname != user.end()) return nickname->is_string() ? nickname->get<std::string>() : "";
  const auto username = user.find("username");
  return username != user.end() && username->is_string() ? username->get<std::string>() : "";
}

int RankWindow::PointsOf(double value) {
  return Data::IntRange::Truncate(value);
}

SDKManager& RankWindow::Platform() const {
  if (!gameManager) throw std::runtime_error("[RankWindow] 游戏管理组件未绑定!");
  SDKManager* sdk = gameManager->sdkManager.Get();
  if (!sdk) throw std::runtime_error("[RankWindow] 平台组件未绑定!");
  return *sdk;
}

engine::Routine RankWindow::InquireRank() {
  // Kept aside: the overlay is released on every way out, a cancelled query's included.
  engine::Ref<LoadDataWindow> busy = loadDataWindow;
  if (busy) busy->Open(LoadDataWindow::kServer);
  std::exception_ptr failure;
  bool cancelled = false;
  try {
    co_await Query();
  } catch (const engine::SequenceCancelled&) {
    // The exception is kept rather than handled here, so that all outcomes meet at the one Close
    // call below.
    failure = std::current_exception();
    cancelled = true;
  } catch (...) {
    failure = std::current_exception();
  }
  if (busy) busy->Close();
  // Cancellation is passed on without log or toast, after the overlay is released.
  if (cancelled) std::rethrow_exception(failure);
  if (failure) {
    engine::Log::Error("[{}] 排行榜读取失败: {}", LOGTag, engine::Log::MessageOf(failure));
    EventManager::Broadcast(Event::Msg::Push{{}, Failed});
  }
}

engine::Task<> RankWindow::Query() {
  co_await engine::Delay(30);
  // Cards already under the list are collected for reuse by position; children without a RankCard
  // are left out.
  std::vector<engine::Ref<RankCard>> cards;
  if (rankList)
    for (std::size_t i = 0; i < rankList->ChildCount(); ++i)
      if (auto* card = rankList->Child(i)->GetComponent<RankCard>()) cards.emplace_back(card);
  co_await engine::Delay(500);

  const std::vector<SDKManager::Row> rows = co_await Platform().PullRankList();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Row i reuses card i; a new one is made from the template only when there are more rows than
    // cards or the old card is gone.
    RankCard* card = i < cards.size() ? cards[i].Get() : nullptr;
    if (!card && rankList) {
      card = engine::Assets::Current().Instantiate(RankCard::Template, *rankList).GetComponent<RankCard>();
      if (!card) throw std::runtime_error("[RankWindow] RankCard 模板没有排行卡片组件");
    }
    if (!card) throw std::runtime_error("[RankWindow] 排行列表未绑定!");
    card->Owner().SetActive(true);
    // Places come from the order of the delivered rows: row 0 is place 1.
    card->SetRankNumber(static_cast<int>(i) + 1);
    card->Set(NameOf(rows[i].user), PointsOf(rows[i].value));
    // The pause gives control back after each card, so the rows appear one after another.
    co_await engine::Delay(30);
  }

  co_await engine::Delay(30);
  const std::vector<SDKManager::Row> own = co_await Platform().PullPlayerRank();
  co_await engine::Delay(30);
  if (RankCard* me = meRank.Get()) {
    // Only a single row counts as the player's own score; none or several show the "not placed"
    // card. The delivered rank counts from 0, so rank 0 is drawn as place 1.
    if (own.size() == 1) {
      me->SetRankNumber(own[0].rank + 1);
      me->Set(NameOf(own[0].user), PointsOf(own[0].value));
    } else {
      me->SetRankNumber(kNoPlace);
      me->Set(NoScore, 0);
    }
  }
  co_await engine::Delay(30);
}

}  // namespace UI
