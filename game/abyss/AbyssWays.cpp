/*
 * Ends an expedition and carries its gains to the town. Each way home passes WayHome a status,
 * texts and a loss rule; WayHome stops the fight, fixes which bag positions are lost and shows
 * them in the end window. BackTownFunc later removes those positions, hands over the rest and
 * advances the day. The two halves share the bags, the drop lists and _backStatus, so the bags
 * must not change in between. EndChange leaves for an ending instead, without handing anything
 * over.
 */
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/tasks/Wait.h"
#include "game/abyss/Abyss.h"
#include "game/abyss/AbyssEndWindow.h"
#include "game/battle/Calculate.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/events/AudioEvents.h"
#include "game/events/EventManager.h"
#include "game/events/TownEvents.h"
#include "game/flow/GameManager.h"
#include "game/state/GameSavePlayer.h"
#include "game/ui/LoadDataWindow.h"
#include "game/ui/UIManager.h"

namespace UI {

namespace {

// With it, no way home loses anything.
constexpr int KeepAllTalent = 1015;
constexpr const char* TooDangerous = "前方的区域太过危险，先返回小镇了";
constexpr const char* NothingFound = "没有获得到任何物品";

// A fair draw of its own: index 1 of the weights [0.5, 0.5] loses.
bool HalfLost() { return Battle::Calculate::RandomValue(std::vector<double>{0.5, 0.5}) == 1; }

// The loss rules by quality.
bool LosesNothing(int) { return false; }
// The range is tested first, so a draw is made just for qualities 1 to 3; quality 4 is kept
// without one.
bool ForcedLoses(int quality) { return quality >= 1 && quality <= 3 && HalfLost(); }
bool FleeLoses(int quality) { return quality >= 1 && quality <= 5; }
// Qualities 1 to 3 are lost outright, 4 and 5 on a half chance, and any other quality is kept.
bool DeathLoses(int quality) {
  if (quality >= 1 && quality <= 3) return true;
  return (quality == 4 || quality == 5) && HalfLost();
}

// The rule over one bag, position by position; an id without a row is kept.
template <class Entry, class Table>
void FixLosses(const std::vector<Entry>& bag, const engine::OrderedMap<int, Table>& table,
               const std::function<bool(int)>& loses, std::vector<int>& lost) {
  for (std::size_t i = 0; i < bag.size(); ++i) {
    const Table* row = table.Find(bag[i].ID);
    if (!row) {
      engine::Log::Error("物品 {0} 不存在", bag[i].ID);
      continue;
    }
    // Stores the position, not the ID, so two entries with the same ID are judged and removed
    // separately.
    if (loses(row->Quality)) lost.push_back(static_cast<int>(i));
  }
}

// Removes the lost positions, highest first so the others stay where they are.
template <class Entry>
void RemoveLost(std::vector<Entry>& bag, std::vector<int> lost) {
  // With positions 1 and 3 lost from a, b, c, d, e, erasing 3 and then 1 leaves a, c, e; in rising
  // order the second erase would hit e instead of d. Each position must occur once, or the entry
  // that moved into its place would go too.
  std::sort(lost.begin(), lost.end());
  std::reverse(lost.begin(), lost.end());
  for (int position : lost)
    if (position >= 0 && static_cast<std::size_t>(position) < bag.size()) bag.erase(bag.begin() + position);
}

void SetText(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (label) label->text = text;
}

// The end window's captions: the way's texts, the return power and the layer.
void Captions(Abyss& abyss, AbyssEndWindow& window, const std::string& desc, const std::string& noHave) {
  SetText(window.desc, desc);
  SetText(window.noHaveMsg, noHave);
  SetText(window.goPowerText, fmt::format("{0}", abyss.goPowerGet));
  const std::string* numeral = Data::GlobalData::Layer.Find(abyss._nowLayer);
  // A layer without a numeral falls back to its digits.
  SetText(window.levelText, "第" + (numeral ? *numeral : std::to_string(abyss._nowLayer)) + "层");
  const auto* row = Sys::JsReader::LocationTableList.Find(abyss._nowLayer);
  if (!row) engine::Log::Error("[{}] 第{}层没有位置表的行", Abyss::Logtag, abyss._nowLayer);
  if (row && window.background) window.background->SetSprite("UI/Goods/location/" + row->Display);
  SetText(window.levelName, row ? row->Name : "");
  SetText(window.depthText, fmt::format("{0}/{1}", abyss._nowLevel, row ? row->Depth : 0));
}

bool KeepsAll() { return Data::GameSave::Player::HasTalentAndTrue(KeepAllTalent); }

// A fight still running when the expedition ends stops where it is: neither its loot nor its
// defeat's curse step follows.
void StopFight(Battle::BattleManager* battle) {
  if (!battle || !battle->_battleStatus) return;
  battle->_battleStatus = false;
  // Clearing both handlers along with the status keeps a fight that is cut short from reporting a
  // win or a defeat.
  battle->胜利事件 = nullptr;
  battle->失败事件 = nullptr;
}

GameManager* GameOf(const Abyss& abyss) { return abyss.uiManager ? abyss.uiManager->gameManager.Get() : nullptr; }

}  // namespace

void Abyss::WayHome(const char* way, int status, const std::string& desc, const std::string& noHave,
                    const std::function<bool(int)>& loses) {
  // Only the first way home counts: once the status has left 1, a later one cannot redraw the
  // losses or replace the texts.
  if (_backStatus != 1)
    return engine::Log::Warning("[{}] 已经离开深渊({}), 不再{}", Logtag, _backStatus, way);
  StopFight(battleManager.Get());
  ClearDropList();
  _backStatus = status;
  // Arms BackTownFunc for this return.
  _returnStarted = false;
  // With the talent both drop lists stay empty, whatever rule was passed in.
  if (!KeepsAll()) {
    FixLosses(_abyssBackpackItem, Sys::JsReader::ItemTables, loses, _itemDropList);
    FixLosses(_abyssBackpackEquip, Sys::JsReader::EquipTables, loses, _equipDropList);
  }
  AbyssEndWindow* window = abyssEndWindow.Get();
  // By now the status and losses are already set, so without a window the expedition still counts
  // as left.
  if (!window) return engine::Log::Error("[{}] 没有结算窗口, {}无法显示", Logtag, way);
  Captions(*this, *window, desc, noHave);
  // The bags are still whole here; the window gets them together with the lost positions.
  window->RefreshItemList(_abyssBackpackItem, _abyssBackpackEquip, _itemDropList, _equipDropList);
  window->Open();
}

void Abyss::BackGround() { WayHome("返回小镇", -5, TooDangerous, NothingFound, LosesNothing); }

void Abyss::Back() { BackGround(); }

void Abyss::MandatoryBackGround() { WayHome("强制返回", -5, TooDangerous, NothingFound, ForcedLoses); }

void Abyss::Transmit() {
  WayHome("传送返回", -3, "发现了传送轮盘，可以安全的传送回小镇了", NothingFound, LosesNothing);
}

void Abyss::GetAway() {
  const std::string desc =
      std::string("前方的区域太过危险") + (KeepsAll() ? "" : "，只能舍弃基本上所有的物品") + "，先返回小镇了...";
  // FleeLoses makes no draw: qualities 1 to 5 all go, unless the talent keeps everything.
  WayHome("舍弃物品返回", -5, desc, NothingFound, FleeLoses);
}

void Abyss::PlayerDead() {
  WayHome("重伤返回", -4, "敌人太过强大,你已经重伤还好有路过的探险队将你救回了小镇",
              KeepsAll() ? NothingFound : "由于重伤昏迷，所有物品均丢失", DeathLoses);
}

void Abyss::EndChange(int endID) {
  if (_backStatus != 1)
    return engine::Log::Warning("[{}] 已经离开深渊({}), 结局{}不再打开", Logtag, _backStatus, endID);
  // 0 blocks both WayHome and BackTownFunc, so the bags are not paid out after an ending.
  _backStatus = 0;
  Close();
  if (GameManager* game = GameOf(*this)) game->OpenEndInfo(endID, false);
  else engine::Log::Error("[{}] 没有游戏管理, 结局{}无法打开", Logtag, endID);
}

void Abyss::ClearDropList() {
  _itemDropList.clear();
  _equipDropList.clear();
}

engine::Task<> Abyss::BackTownFunc() {
  if (_returnStarted || _backStatus == 0) {
    engine::Log::Warning("[{}] 已经返回小镇, 不再重复返回", Logtag);
    co_return;
  }
  // Set before the first wait, so a second call during the 150 ms stops at the check above instead
  // of paying out twice.
  _returnStarted = true;
  if (loadDataWindow) loadDataWindow->Open(LoadDataWindow::kWorking);
  co_await engine::Delay(150);
  // Must precede the hand-over below, which pushes whatever is left in the bags.
  RemoveLost(_abyssBackpackItem, _itemDropList);
  RemoveLost(_abyssBackpackEquip, _equipDropList);
  // Still 1 when no way home was taken; the day advance then gets -5, the status of a plain
  // return.
  if (_backStatus == 1) _backStatus = -5;
  for (const auto& item : _abyssBackpackItem) Data::GameSave::Player::PushItem(item.ID, item.Quantity);
  for (const auto& equip : _abyssBackpackEquip)
    Data::GameSave::Player::PushEquip(std::make_shared<Data::ItemData::EquipSave>(equip));
  Data::GameSave::Player::AddNowRoundGoPower(goPowerGet);
  Event::Audio::changeBGM music;
  music.BGM = 1;
  EventManager::Broadcast(music);
  Event::Town::changeInTown town;
  town.Input = true;
  town.Abyss = false;
  EventManager::Broadcast(town);
  if (abyssEndWindow) abyssEndWindow->Close();
  GameManager* game = GameOf(*this);
  if (!game) engine::Log::Error("[{}] 没有游戏管理, 日子不前进", Logtag);
  // Comes after the items and return power are handed over, so the day advance finds them with the
  // player. Without a game manager this is false and the screen simply closes.
  const bool ending = game && game->NextDay(_backStatus);
  // An ending opened by the day advance saves nothing, and the town stays behind its window.
  if (ending) Hide();
  else Close();
  co_await engine::Delay(100);
  if (loadDataWindow) loadDataWindow->Close();
}

}  // namespace UI
