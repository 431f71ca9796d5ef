#include "game/abyss/Abyss.h"

#include <array>

#include "engine/assets/Assets.h"
#include "engine/core/NumberText.h"
#include "engine/log/Log.h"
#include "game/abyss/AbyssMsgCard.h"
#include "game/battle/BattleManager.h"

namespace UI {

void Abyss::RefPlayerInfo() {
  using A = Battle::BattleAttr;
  const Battle::Figure* player = battleManager ? battleManager->GetPlayerStatus() : nullptr;
  const std::array<std::pair<engine::Ref<engine::TextLabel>*, A>, 6> labels{
      {{&phText, A::PH}, {&cpText, A::CP}, {&agiText, A::AGI}, {&chText, A::CH}, {&prText, A::PR}, {&fcText, A::FC}}};
  for (const auto& [label, attr] : labels)
    if (*label) (*label)->text = player ? engine::NumberText::FromDouble(player->GetOut(attr)) : "-1";
}

void Abyss::PushNewMsg(const std::string& text) {
  if (!msgList) return engine::Log::Error("[{}] 消息列表未绑定: {}", Logtag, text);
  auto* card = engine::Assets::Current().Instantiate("TownCardC", *msgList).GetComponent<AbyssMsgCard>();
  if (!card) return engine::Log::Error("[{}] TownCardC 没有消息卡片组件", Logtag);
  card->CloseAllButton();
  card->PushClear();
  if (card->talkText) card->talkText->text = text;
}

}  // namespace UI
