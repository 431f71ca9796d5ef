// Operations of the expedition screen that no game code calls.
#include <fmt/format.h>

#include "engine/tasks/Wait.h"
#include "engine/widgets/LayoutGroup.h"
#include "game/abyss/Abyss.h"
#include "game/abyss/AbyssMsgCard.h"
#include "game/data/JsReader.h"
#include "game/state/GlobalFunc.h"

namespace UI {

void Abyss::Init(int layer, int level) {
  _nowLayer = layer;
  // 1 marks the expedition as running; WayHome and EndChange refuse any other value.
  _backStatus = 1;
  _nowLevel = level;
  if (const auto* row = Sys::JsReader::LocationTableList.Find(layer); row && backgroundImage)
    backgroundImage->SetSprite("UI/Goods/location/深渊背景图/" + row->Background);
  _abyssMsgCard = nullptr;
  if (msgList) msgList->DestroyChildren();
}

void Abyss::ClearMsgList() {
  // The card's object is destroyed through its owner, and the pointer is cleared so that later
  // calls do not reach a dead card.
  if (_lastMsgCard) engine::GameObject::Destroy(&_lastMsgCard->Owner());
  _lastMsgCard = nullptr;
  if (msgList) msgList->DestroyChildren();
}

void Abyss::CloseBtnAndNext() {
  if (_abyssMsgCard) _abyssMsgCard->CloseAllButton();
}

void Abyss::CloseBtnButNoNext() {
  if (_abyssMsgCard) _abyssMsgCard->CloseAllButton();
}

engine::Routine Abyss::Ref() {
  for (;;) {
    // The wait has to come before the test: the continue below returns here, and without a wait
    // the loop would never yield. Several requests within one frame also end in a single rebuild.
    co_await engine::EndOfFrame{};
    if (!run) continue;
    if (msgRect) ForceRebuildLayout(*msgRect);
    run = false;
  }
}

void Abyss::ForceRebuildLayout(engine::GameObject& rect) {
  for (std::size_t i = 0; i < rect.ChildCount(); ++i) {
    engine::GameObject& child = *rect.Child(i);
    // Children go first, so a parent's layout is rebuilt from sizes that are already settled. The
    // rect passed in by the caller is not rebuilt itself.
    ForceRebuildLayout(child);
    if (auto* layout = child.GetComponent<engine::LayoutGroup>()) layout->Rebuild();
  }
}

void Abyss::BattleBind(const Battle::BattleManager::BattleEvent& event) {
  using Data::GlobalFunc;
  std::string text;
  if (event.Dead) {
    const std::string target = GlobalFunc::GetUnitName(event.Attackered);
    text = GlobalFunc::GetUnitName(event.Attacker) + "对" + target + "造成了" + "致命一击!" + target + "已经阵亡了!";
    if (BattleDebugMode) text += "调试信息:\n" + event.OutMsg;
  } else if (BattleDebugMode) {
    text = fmt::format("调试信息: {0}对{1}的进攻\n", event.Attacker, event.Attackered) + event.OutMsg;
  } else {
    // An ordinary hit outside debug mode adds no message.
    return;
  }
  PushNewInfo(text, false);
}

}  // namespace UI
