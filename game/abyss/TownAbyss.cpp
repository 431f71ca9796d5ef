/*
 * Builds the town's layer picker from saved progress and starts an expedition from it. Init
 * empties the container and RefAbyssCard fills it with one card per layer, then sets the overall
 * depth and its gauge. Each card's button leads to StartLayer, which prepares and opens the abyss
 * screen before closing the picker.
 */
#include "game/abyss/TownAbyss.h"

#include <string>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "game/abyss/Abyss.h"
#include "game/abyss/LevelCard.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/events/AudioEvents.h"
#include "game/events/EventManager.h"
#include "game/state/GameSaveAbyss.h"
#include "game/ui/UIManager.h"
#include "game/ui/WindowForms.h"

namespace UI {

namespace {

using Save = Data::GameSave::Abyss;

void SetText(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void TownAbyss::Init() {
  // RefAbyssCard only adds cards, so the old ones have to go first or they would appear twice.
  if (abyssLevelContent) abyssLevelContent->DestroyChildren();
  RefAbyssCard();
}

// Nine cards, each named after its layer.
void TownAbyss::RefAbyssCard() {
  if (!abyssLevelContent) return engine::Log::Error("[{0}] 选层界面没有卡片容器", Abyss::Logtag);
  for (int layer = 1; layer <= Abyss::LastLayer; ++layer) {
    engine::GameObject& object = engine::Assets::Current().Instantiate("LevelCard", *abyssLevelContent);
    object.SetName(std::to_string(layer));
    auto* card = object.GetComponent<LevelCard>();
    // Gives up on the whole list, since every card comes from the same template.
    if (!card) return engine::Log::Error("[{0}] 模板 LevelCard 没有卡片组件", Abyss::Logtag);
    const Data::ItemData::Location* row = Sys::JsReader::LocationTableList.Find(layer);
    if (!row) engine::Log::Error("[{0}] 第 {1} 层在地点表中没有行", Abyss::Logtag, layer);
    if (card->background && row) card->background->SetSprite("UI/Goods/location/" + row->Display);
    SetText(card->levelText, "第" + Data::GlobalData::Layer.At(layer) + "层");
    SetText(card->levelName, row ? row->Name : "");
    // The saved depth is the same on each card; only the layer's own depth differs, so 40 reads
    // 40/100 on a layer 100 deep.
    SetText(card->depthText, fmt::format("{0}/{1}", Save::Level, row ? row->Depth : 0));
    card->Layer = layer;
    // With layer 3 saved, cards 1 to 3 are open and 4 onwards are locked.
    card->SetLock(layer > Save::Layer);
    if (card->next) {
      card->next->RemoveAllListeners();
      // The listener holds a bare card pointer, which works because it sits on a button belonging
      // to that card.
      card->next->AddListener([this, card] { StartLayer(*card); });
    }
  }
  SetText(depthText, fmt::format("{0}m", Save::Level));
  if (!depthScrollbar) return;
  const Data::ItemData::Location* last = Sys::JsReader::LocationTableList.Find(Abyss::LastLayer);
  // Guards the division below against a missing row or a zero depth.
  if (!last || last->Depth <= 0) {
    engine::Log::Error("[{0}] 第 {1} 层没有大于 0 的深度, 深度条停在 0", Abyss::Logtag, Abyss::LastLayer);
    return depthScrollbar->SetValue(0);
  }
  // Both sides are cast because an integer division of 30 by 120 would give 0 instead of 0.25.
  depthScrollbar->SetValue(static_cast<float>(Save::Level) / static_cast<float>(last->Depth));
}

void TownAbyss::Open() { WindowForms::OpenStandard(Owner(), overLayer.Get()); }

void TownAbyss::Close() { WindowForms::CloseStandard(Owner(), overLayer.Get()); }

void TownAbyss::StartLayer(const LevelCard& card) {
  EventManager::Broadcast(Event::Audio::clickButton{});
  // Checked before anything is opened, so on failure the picker stays up.
  if (!uiManager || !uiManager->abyssManager)
    return engine::Log::Error("[{0}] 选层界面找不到深渊界面", Abyss::Logtag);
  Abyss& screen = *uiManager->abyssManager;
  screen.Window();
  screen.Init(card.Layer);
  screen.Open();
  Close();
}

}  // namespace UI
