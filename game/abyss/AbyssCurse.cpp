/*
 * Applies one curse step to the party and then leads the player through its results.
 * CvOrDeadFirstCalc fills the lists of dead and cursed ids and must run before CvOrDeadLastCalc,
 * which deals with one entry per call: the protagonist's death first, then dead partners, then
 * cursed ones. Answering a prompt closes it and calls CvOrDeadLastCalc again, so the lists shrink
 * one by one until both are empty. Choosing to go home leaves this loop.
 */
#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/tasks/Task.h"
#include "game/abyss/Abyss.h"
#include "game/abyss/AbyssSpecialWindow.h"
#include "game/data/JsReader.h"
#include "game/events/EventManager.h"
#include "game/events/MsgEvents.h"
#include "game/state/GameSave.h"
#include "game/state/GameSavePartner.h"

namespace UI {

namespace {

constexpr int Protagonist = 100;

bool Holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

std::string RoleName(int id) {
  const auto* row = Sys::JsReader::RoleFigureList.Find(id);
  return row ? row->Name : "";
}

int TakeFirst(std::vector<int>& ids) {
  // The list must not be empty, as front() would then be undefined; both callers test that first.
  const int id = ids.front();
  ids.erase(ids.begin());
  return id;
}

// A prompt's button answers its first press only: the closing that the press starts turns it off.
void OnFirstPress(engine::Button* button, std::function<void()> act) {
  if (!button) return;
  engine::Ref<engine::Button> self = button;
  button->AddListener([self, act = std::move(act)] {
    if (self && self->interactable) act();
  });
}

}  // namespace

void Abyss::CvOrDeadFirstCalc() {
  if (!battleManager) return engine::Log::Error("[{}] 没有战斗管理, 诅咒步骤跳过", Logtag);
  if (const int* drain = Sys::JsReader::CvDel.Find(_nowLayer)) {
    auto [cursed, dead] = battleManager->FigureCvDel(*drain);
    // The lists are replaced, not extended, so they hold this step's ids only. The branch without
    // a row clears them to the same end.
    _cvLostList = std::move(cursed);
    _deadList = std::move(dead);
  } else {
    engine::Log::Error("[{}] 第{}层没有诅咒消耗的行, 不扣除抗压值", Logtag, _nowLayer);
    _cvLostList.clear();
    _deadList.clear();
  }
  // A unit may already be dead from the drain, so its id is added only when absent; a second entry
  // would bring a second prompt.
  for (int id : battleManager->FigureBuffDel())
    if (!Holds(_deadList, id)) _deadList.push_back(id);
  // A unit that died in this step gets the death prompt alone: cursed {3, 5} with dead {5} leaves
  // cursed {3}.
  std::erase_if(_cvLostList, [this](int id) { return Holds(_deadList, id); });
  battleManager->RefEatFood();
  RefPlayerInfo();
}

void Abyss::CvOrDeadLastCalc() {
  // Looks through the whole list before any prompt opens, and clears both lists so that no partner
  // prompt follows the protagonist's death.
  if (Holds(_deadList, Protagonist)) {
    PlayerDead();
    _deadList.clear();
    _cvLostList.clear();
    return;
  }
  AbyssSpecialWindow* prompt = cvAndDeadAbyssSpecialWindow.Get();
  if (!_deadList.empty()) {
    // Kept in the field because ContinueWithoutPartner needs the id later, when the player
    // answers.
    _nowDeadID = TakeFirst(_deadList);
    if (!prompt) return engine::Log::Error("[{}] 没有诅咒与死亡的提示窗口", Logtag);
    const std::string name = RoleName(_nowDeadID);
    prompt->SetText(name + "已经身负重伤，一道黑暗的诅咒能量渗入了他的伤口。" + name +
                    "痛苦地倒在地上，脸色瞬间苍白，浑身颤抖。你知道，如果不立刻返回小镇寻求治疗，" + name +
                    "的生命恐怕就会因为这诅咒而消逝。但返回小镇救治队友就意味着你将失去在这里获得的一切物品");
    engine::Ref<Abyss> self = this;
    engine::Ref<AbyssSpecialWindow> window = prompt;
    OnFirstPress(prompt->SetButton(0, "返回小镇"), [self, window] {
      // The closing is not awaited here, as no further prompt will reuse the window on this path.
      if (window) (void)window->Close();
      if (self) self->GetAway();
    });
    OnFirstPress(prompt->SetButton(1, "继续探索"), [self] {
      if (self) self->ContinueWithoutPartner();
    });
    prompt->Open();
    return;
  }
  if (!_cvLostList.empty()) {
    if (!prompt) return engine::Log::Error("[{}] 没有诅咒与死亡的提示窗口", Logtag);
    prompt->SetText(RoleName(_cvLostList.front()) +
                    "已经被诅咒，诅咒的力量逐渐侵入了身体，现在每行动一步都感觉身体快被撕裂了<color=red>"
                    "（接下来每回合都将扣除生命值）</color>");
    engine::Ref<Abyss> self = this;
    OnFirstPress(prompt->SetButton(0, "得赶紧回去"), [self] {
      if (self) self->CursedAcknowledged();
    });
    prompt->Open();
    // Taken out only after the text above has read front(); the next call then meets the following
    // id.
    _nowCvLostID = TakeFirst(_cvLostList);
    return;
  }
  // Both lists are used up, so no unit is pending any more.
  _nowDeadID = _nowCvLostID = NoOne;
}

engine::Routine Abyss::ContinueWithoutPartner() {
  const int id = _nowDeadID;
  Data::GameSave::Partner::DelPartner(id, 100);
  if (Data::GameSave::Partner::GetPartner(id) < 100) {
    Event::Msg::Push toast;
    toast.msg = RoleName(id) + "已经离开探窟小队!";
    EventManager::Broadcast(toast);
  }
  if (cvAndDeadAbyssSpecialWindow) {
    engine::Task<bool> closing = cvAndDeadAbyssSpecialWindow->Close();
    // The next prompt uses this same window, so its closing must finish before CvOrDeadLastCalc
    // can open it again.
    const bool closed = co_await closing;
    (void)closed;
  }
  _nowDeadID = NoOne;
  CvOrDeadLastCalc();
}

engine::Routine Abyss::CursedAcknowledged() {
  if (cvAndDeadAbyssSpecialWindow) {
    engine::Task<bool> closing = cvAndDeadAbyssSpecialWindow->Close();
    const bool closed = co_await closing;
    (void)closed;
  }
  // Goes on to the next cursed unit, or ends the loop, once the window has closed.
  CvOrDeadLastCalc();
}

}  // namespace UI
