// The controller's day cycle: passing days, the endings bound to a day, the ending window and the
// way back to the start menu, the energy ad's reward and entering the town.
#include <algorithm>
#include <optional>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/battle/Display.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/events/AudioEvents.h"
#include "game/events/EventManager.h"
#include "game/events/TownEvents.h"
#include "game/flow/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneRef.h"
#include "game/flow/TownManager.h"
#include "game/platform/VexAd.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveTown.h"
#include "game/state/IntRange.h"
#include "game/ui/DayWindow.h"
#include "game/ui/EndInfoWindow.h"
#include "game/ui/EndWindow.h"
#include "game/ui/LoginWindow.h"
#include "game/ui/SettingWindow.h"
#include "game/ui/UIManager.h"
#include "game/windows/Shop.h"

namespace {

using Player = Data::GameSave::Player;

constexpr const char* kDayTextTable = "JsonL2/end/day";
constexpr const char* kDayLimitTable = "Json/Town/day";
// A day text that a wounded rest leaves out of its list of what happened.
constexpr const char* kQuietDay = "时间慢慢流逝，又过去了一天";
constexpr int kRestDays = 3;

// The wound code -4 gives 3, a count of 5 gives 5, and 0 or a negative other than -4 gives 1, so
// the result is at least 1.
int DaysPassed(int next) { return next > 0 ? next : next == GameManager::WoundCode ? kRestDays : 1; }

void LogMissingDay(const char* table, int day) {
  engine::Log::Error("[{0}] 表 {1} 中没有第{2}天!", GameManager::Logtag, table, day);
}

const std::string* DayText(int day) {
  const Data::TimeTable* row = Sys::JsReader::DayTables.Find(day);
  if (!row) LogMissingDay(kDayTextTable, day);
  return row ? &row->Desc : nullptr;
}

const Data::DayTable* DayLimit(int day) {
  const Data::DayTable* row = Data::JsonReader::DayTables.Find(day);
  if (!row) LogMissingDay(kDayLimitTable, day);
  return row;
}

// The day window's text after the days that reached `day`; no value when a day text is missing.
std::optional<std::string> DaysText(int day, int passed) {
  if (passed != kRestDays) {
    const std::string* text = DayText(day);
    return text ? std::optional<std::string>(*text) : std::nullopt;
  }
  std::string events;
  // Walks back from the newest day: reaching day 10 reads 10, 9 and 8. One missing row gives up
  // the whole text, which makes NextDay stop before it changes anything.
  for (int d = day; d > day - kRestDays; --d) {
    const std::string* text = DayText(d);
    if (!text) return std::nullopt;
    // An exact match, so the constant has to stay identical to the text in the day table for the
    // entry to be dropped.
    if (*text != kQuietDay) events += *text + "\n\n";
  }
  std::string text = "因为重伤昏迷，需要<color=red>休息3天</color>才能行动";
  if (!events.empty()) text += "\n\n这是这几天发生的事:\n" + events;
  return text;
}

// The days in (day - passed, day] that some ending is bound to, newest first.
std::vector<int> EndingDays(int day, int passed) {
  // With day 10 and 3 passed, the endings of days 8, 9 and 10 count. The subtraction is done in
  // long long because it could leave the int range for a very low day.
  std::vector<int> days;
  for (const auto& [id, ending] : Sys::JsReader::EndTimeTables)
    if (ending.Day <= day && static_cast<long long>(ending.Day) > static_cast<long long>(day) - passed)
      days.push_back(ending.Day);
  std::sort(days.rbegin(), days.rend());
  // unique only removes neighbours, so it relies on the sort above. One entry per day is enough,
  // since NextDayCalc goes through all endings of that day itself.
  days.erase(std::unique(days.begin(), days.end()), days.end());
  return days;
}

// A base value as a whole number toward zero; one beyond the int range (or not a number) counts
// as the smallest int.
int Whole(double value) {
  // Written as a negated range test so that NaN, which fails both comparisons, also lands here.
  // The cast below would be undefined for such values; 2147483647.9 still passes and truncates to
  // INT_MAX.
  if (!(value > static_cast<double>(INT_MIN) - 1 && value < static_cast<double>(INT_MAX) + 1)) return INT_MIN;
  return static_cast<int>(value);
}

// Finds what an id stands for by asking each table in turn; a later match overwrites an earlier
// one, so achievements win over attributes, items and talents. Talents and achievements read as 1
// or 0, items as their quantity. An id found nowhere stays INT_MIN, which still satisfies a
// less-than term.
int SubjectValue(int id) {
  int value = INT_MIN;
  if (Sys::JsReader::TalentTableList.Contains(id)) value = Player::HasTalentAndTrue(id) ? 1 : 0;
  if (Sys::JsReader::ItemTables.Contains(id)) value = Player::GetItemQuantityInID(id);
  if (auto attr = EnumGroup::FromNumber<Battle::BattleAttr>(id); attr && *attr != Battle::BattleAttr::None)
    value = Whole(Battle::Display::GetPlayer().Get(*attr));
  if (Sys::JsReader::AchTable.Contains(id)) value = Player::HasAch(id) ? 1 : 0;
  return value;
}

// Comparisons are strict: with Operate 1 and Value 50, a subject at 50 fails and 51 holds. An
// operator other than 1, 2 or 3 never holds.
bool Holds(const Data::ConditionGroup& term) {
  const int value = SubjectValue(term.AttrID);
  switch (term.Operate) {
    case 1: return value > term.Value;
    case 2: return value < term.Value;
    case 3: return value == term.Value;
    default: return false;
  }
}

UI::DayWindow* DayWindowOf(const engine::Ref<TownManager>& town) { return town ? town->dayWindow.Get() : nullptr; }

// The town closes, the ending window shows the ending, and the settings show neither the
// give-up nor the forced-return button.
void ShowEnding(GameManager& gm, int endingId) {
  if (gm.townManager) gm.townManager->Close();
  if (gm.endWindow) {
    gm.endWindow->Init(endingId);
    gm.endWindow->Open();
  }
  EventManager::Broadcast(Event::Town::changeInTown{});
}

}  // namespace

bool GameManager::NextDay(int next) {
  // Ending ids are tested first, so a number that is a key of the ending table is never taken as a
  // day count.
  if (Sys::JsReader::EndTimeTables.Contains(next)) {
    OpenEndInfo(next, false);
    return true;
  }
  const int passed = DaysPassed(next);
  const int day = Data::IntRange::Add(Player::Day, passed);
  // The latest bound day with a fulfilled ending wins, and conditions are judged before the day or
  // energy changes. Going from day 7 to 10 with an ending bound to 9 opens that ending, yet the
  // stored day becomes 10. This path skips the energy, shop and save steps below.
  for (int boundDay : EndingDays(day, passed)) {
    const int ending = NextDayCalc(boundDay);
    if (ending == -1) continue;
    Player::Day = day;
    OpenEndInfo(ending, false);
    return true;
  }
  // Everything the new day needs is looked up before anything changes.
  const std::optional<std::string> text = DaysText(day, passed);
  if (!text) return false;
  const Data::DayTable* limit = DayLimit(day);
  if (!limit) return false;

  Player::Day = day;
  UI::DayWindow* window = DayWindowOf(townManager);
  if (window) window->ShowInfo(*text);
  // Assigned, not added: energy left from the day before is not carried over.
  Player::Energy = limit->PsLimit;
  if (window) window->OnlyContinue();
  if (UI::Shop* shop = townManager ? townManager->shop.Get() : nullptr) {
    shop->Init();
    shop->Clear();
    shop->RandomList(0);
  }
  Data::GameSave::Town::NowDayAdOpen = false;
  if (townManager) townManager->RefAdBtn();
  RefUIs();
  if (window) window->Open();
  // Saved only after the day, energy, shop list and ad flag have their new values.
  Data::GameSave::Master::SaveAll();
  RefMapBtn();
  return false;
}

int GameManager::NextDayCalc(int day) {
  // An ending without a condition is passed over here and can only be opened by its id.
  for (const auto& [id, ending] : Sys::JsReader::EndTimeTables)
    if (ending.Day == day && ending.Condition && ConditionNoIDCalc(*ending.Condition)) return id;
  return -1;
}

bool GameManager::ConditionNoIDCalc(const Data::Condition& condition) {
  // all_of is true for an empty range, so without this test an and-condition with no terms would
  // hold.
  if (condition.Group.empty()) return false;
  if (condition.Or) return std::any_of(condition.Group.begin(), condition.Group.end(), Holds);
  return std::all_of(condition.Group.begin(), condition.Group.end(), Holds);
}

void GameManager::OpenEndInfo(int endingId, bool) {
  // Kept so that NextEndInfo can show the same ending again after the info window closes.
  _endType = endingId;
  ShowEnding(*this, endingId);
}

void GameManager::NextEndInfo() {
  if (endInfoWindow) endInfoWindow->Close();
  ShowEnding(*this, _endType);
}

void GameManager::RefMapBtn() {
  UI::DayWindow* window = DayWindowOf(townManager);
  if (window && window->nameText) window->nameText->text = "时间流逝";
  if (townManager) townManager->RefDayText();
  const int day = Player::Day;
  // Day 0 has no NextDay call leading to it, so its text is shown from here. A missing row is
  // logged and the map is still refreshed.
  if (day == 0 && window) {
    if (const std::string* text = DayText(0)) {
      window->OnlyContinue();
      window->ShowInfo(*text);
      window->Open();
    }
  }
  // Days 0 and 1 give 1, day 2 gives 2, days 3 and 4 give 4, days 5 and 6 give 5, later days 6,
  // and a negative day 0. The value 3 is never passed.
  const int shown = day < 0 ? 0 : day <= 1 ? 1 : day == 2 ? 2 : day <= 4 ? 4 : day <= 6 ? 5 : 6;
  if (townManager) {
    townManager->MapBtnDisplay(shown);
    townManager->RefAvatar();
  }
}

void GameManager::DayButton1() {
  UI::DayWindow* window = DayWindowOf(townManager);
  if (!window) return;
  if (!window->GetPlayEnd()) {
    window->SkipPlay();
    return;
  }
  AudioManager::ClickAudio();
  window->Close();
}

void GameManager::OpenGetEnergyAD() {
  // Registered before the video is requested, so an end event raised during that call is not
  // missed.
  EventManager::Register(this, &GameManager::GetEnergy);
  Sys::VexAd::LoadRewardAd();
}

void GameManager::GetEnergy(const Event::Ad::AdPlayEndEvent& payload) {
  // Done ahead of the early returns, so an unfinished video or a missing row also ends the wait
  // and one registration pays at most once.
  EventManager::Unregister(this, &GameManager::GetEnergy);
  if (!payload.End) return;
  const Data::DayTable* limit = DayLimit(Player::Day);
  if (!limit) return;
  // Added on top of what is left: 30 remaining with a limit of 100 becomes 130.
  Player::Energy = Data::IntRange::Add(Player::Energy, limit->PsLimit);
  RefUI();
  Data::GameSave::Town::NowDayAdOpen = true;
  if (townManager) townManager->RefAdBtn();
}

void GameManager::DropSave() {
  if (_uiManager && _uiManager->settingWindow) _uiManager->settingWindow->Close();
  // Halved before the ending window is initialised; 7 becomes 3.
  Player::SetNowRoundGoPower(static_cast<int>(std::floor(Player::GetNowRoundGoPower() * 0.5)));
  OpenEndInfo(GiveUpEnding, false);
}

void GameManager::ResetNew() {
  // All three references are fetched before the save is touched, so a missing one throws while the
  // old run is still intact.
  UIManager& ui = SceneRef::Need(_uiManager, "界面管理");
  engine::GameObject& menu = SceneRef::Need(ui.main, "开始菜单");
  TownManager& town = SceneRef::Need(townManager, "小镇界面");
  Data::GameSave::Master::ResetNew();
  Data::GameSave::Master::SaveAll();
  if (loginWindw) loginWindw->ChangeBackground(false);
  ui.FadeInWindow(menu);
  town.Init();
}

// Runs on entering the town, after the town window has opened in EntrySteps. The shop list is
// drawn anew on each entry, and RefMapBtn also opens the day window when the run is on day 0.
void GameManager::InTown() {
  EventManager::Broadcast(Event::Audio::changeBGM{{}, 1});
  if (UI::Shop* shop = townManager ? townManager->shop.Get() : nullptr) {
    shop->Clear();
    shop->RandomList(0);
  }
  EventManager::Broadcast(Event::Town::changeInTown{{}, true, false});
  RefMapBtn();
  if (townManager) townManager->RefAdBtn();
  Battle::Display::RefPlayer();
  RefUIs();
}
