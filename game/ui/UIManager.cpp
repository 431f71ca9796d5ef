/*
 * Keeps the status labels of the town, abyss, shop and point windows in step with the player's
 * saved data, and passes window calls on to WindowForms. A RefPlayerStatus broadcast, followed
 * from the first frame until destruction, leads to RefreshPlayerState, which rewrites the labels
 * from current values. The managers and windows it writes to are optional references, tested
 * before use, so a scene may bind only some of them.
 */
#include "game/ui/UIManager.h"

#include <fmt/format.h>

#include "engine/app/App.h"
#include "engine/log/Log.h"
#include "game/abyss/Abyss.h"
#include "game/battle/Base.h"
#include "game/battle/Display.h"
#include "game/data/GlobalData.h"
#include "game/flow/AddPointManager.h"
#include "game/flow/GameManager.h"
#include "game/state/GameSavePlayer.h"
#include "game/data/EnumGroup.h"
#include "game/events/EventManager.h"
#include "game/flow/TownManager.h"
#include "game/windows/GiftAndFoodShop.h"
#include "game/state/GameSavePlayer.h"
#include "game/ui/SettingWindow.h"
#include "game/ui/WindowForms.h"
#include "game/windows/RefiningWindow.h"
#include "game/windows/Shop.h"

namespace {

// An unbound label is passed over, so callers hand in labels without testing them first.
void SetNumber(const engine::Ref<engine::TextLabel>& label, int value) {
  if (label) label->text = fmt::format("{0}", value);
}

}  // namespace

// Pairs with the registration in OnFirstFrame; the handler is bound to this object and must not be
// called after it is gone.
UIManager::~UIManager() { EventManager::Unregister(this, &UIManager::EventRefreshPlayerState); }

void UIManager::OnFirstFrame() {
  if (version) version->text = "游戏版本: " + engine::App::Current().Version();
  EventManager::Register(this, &UIManager::EventRefreshPlayerState);
}

void UIManager::EventRefreshPlayerState(const Event::Player::RefPlayerStatus&) { RefreshPlayerState(); }

void UIManager::RefreshPlayerState() {
  // RefPlayer comes first because the attribute labels below read their values back from
  // Battle::Display.
  Battle::Display::RefPlayer();
  if (townManager) {
    auto& town = *townManager;
    const engine::Ref<engine::TextLabel>* primaries[] = {&town.levelText,  &town.level2Text, &town.level3Text,
                                                         &town.level4Text, &town.level5Text, &town.level6Text};
    // The six labels take consecutive BattleAttr values counted up from PH, so level2Text gets the
    // value one after PH. The order of the array and of the enum must stay matched.
    int attr = static_cast<int>(Battle::BattleAttr::PH);
    for (const auto* label : primaries)
      SetNumber(*label, static_cast<int>(Battle::Display::GetPlayerPoint(static_cast<Battle::BattleAttr>(attr++))));
    SetNumber(town.playerMoneyText, Data::GameSave::Player::GetMoney());
    SetNumber(town.playerEnergyText, Data::GameSave::Player::Energy);
    SetNumber(town.playerGoPowerText, Data::GameSave::Player::GetNowRoundGoPower());
  }
  if (abyssManager) {
    SetNumber(abyssManager->moneyText, Data::GameSave::Player::GetMoney());
    SetNumber(abyssManager->energyText, Data::GameSave::Player::Energy);
    // The abyss shows its own goPowerGet here, not the player's round power as the town does.
    SetNumber(abyssManager->goPowerText, abyssManager->goPowerGet);
  }
  if (giftAndFoodShopWindow) SetNumber(giftAndFoodShopWindow->gold, Data::GameSave::Player::GetMoney());
  // The point window gets GetGoPower, while the town label above shows GetNowRoundGoPower, so the
  // two numbers can differ.
  RefreshAddPointWindow(Data::GameSave::Player::PlayerAttr, Data::GameSave::Player::GetGoPower());
  if (townManager && townManager->shop) SetNumber(townManager->shop->Gold, Data::GameSave::Player::GetMoney());
  if (refiningWindow) SetNumber(refiningWindow->goldText, Data::GameSave::Player::GetMoney());
}

void UIManager::RefreshAddPointWindow(const Data::AttrValue& points, int goPower) {
  if (!addPointManager) return;
  if (addPointManager->playerPoint) addPointManager->playerPoint->text = std::to_string(goPower);
  for (Battle::BattleAttr attr : Data::GlobalData::PlayerAttrs) {
    // The row comes from AddPointManager::_list, not from the loop's position, so PlayerAttrs may
    // be in another order than the rows.
    const int row = AddPointManager::_list.At(attr);
    if (auto level = addPointManager->LevelText(row))
      level->text = fmt::format("{0} {1} <color=#24ff00>{2}</color>", Battle::Base::AttrName.At(attr),
                                points.GetPoint(attr), GameManager::GetAddPointStr(static_cast<int>(attr)));
    if (auto cost = addPointManager->CostText(row)) cost->text = std::to_string(points.CalculateCost(attr));
  }
}

void UIManager::OpenWindow(engine::GameObject& window) { UI::WindowForms::OpenWindowHalf(window); }

void UIManager::CloseWindow(engine::GameObject& window) { UI::WindowForms::CloseWindowHalf(window); }

void UIManager::FadeInWindow(engine::GameObject& layer) { UI::WindowForms::FadeInLayer(layer); }

void UIManager::FadeOutWindow(engine::GameObject& layer) { UI::WindowForms::FadeOutLayer(layer); }

void UIManager::OpenObjWindow(engine::GameObject& object) { UI::WindowForms::OpenBare(object); }

void UIManager::CloseObjWindow(engine::GameObject& object) { UI::WindowForms::CloseBare(object); }

engine::GameObject* UIManager::DistrictWindow(int district) const {
  using EnumGroup::TownPlace;
  const engine::Ref<engine::GameObject>* window = nullptr;
  switch (static_cast<TownPlace>(district)) {
    case TownPlace::居民区: window = &居民区; break;
    case TownPlace::集市: window = &集市; break;
    case TownPlace::广场: window = &广场; break;
    case TownPlace::学校: window = &学校; break;
    case TownPlace::探窟协会: window = &探窟协会; break;
    default: return nullptr;
  }
  // A known district without a bound window is logged and gives null; an unknown number gives null
  // silently.
  if (!*window) engine::Log::Error("[UIManager] 区域 {} 的窗口未绑定", district);
  return window->Get();
}

void UIManager::OpenWindowInScenes(int district) {
  if (engine::GameObject* window = DistrictWindow(district)) OpenWindow(*window);
  if (小镇屏蔽图层) FadeInWindow(*小镇屏蔽图层);
}

void UIManager::CloseWindowInScenes(int district) {
  if (engine::GameObject* window = DistrictWindow(district)) CloseWindow(*window);
  if (小镇屏蔽图层) FadeOutWindow(*小镇屏蔽图层);
}

void UIManager::SettingWindow() {
  if (!settingWindow) return;
  if (settingWindow->isOpen)
    settingWindow->Close();
  else
    settingWindow->Open();
}
