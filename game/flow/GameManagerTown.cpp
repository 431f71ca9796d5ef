// The controller's part of the town's districts: the story lists of the district windows, the tap
// of a story card, the town's message log and the lookups of the old scene ids.
#include <climits>
#include <stdexcept>
#include <string>

#include "engine/app/App.h"
#include "engine/assets/Assets.h"
#include "engine/core/Loop.h"
#include "engine/log/Log.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/flow/GameManager.h"
#include "game/story/TownStoryLauncher.h"
#include "game/flow/PlaceFilter.h"
#include "game/flow/TownManager.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePartner.h"
#include "game/state/GameSaveTown.h"
#include "game/ui/BuildCard.h"
#include "game/ui/ChartCard.h"
#include "game/ui/UIManager.h"

namespace {

using Town = Data::GameSave::Town;

// A story card named by its row's key.
template <class Card>
Card& NewCard(engine::GameObject& container, int key) {
  // A template without the expected component throws, so callers can use the returned card without
  // a check. The unread dot starts hidden.
  auto* card = engine::Assets::Current().Instantiate(Card::Template, container).template GetComponent<Card>();
  if (!card) throw std::runtime_error(std::string("[GM] 模板 ") + Card::Template + " 没有卡片组件");
  card->Owner().SetName(std::to_string(key));
  if (card->noReadPoint) card->noReadPoint->SetActive(false);
  return *card;
}

// Gone at the end of the frame when a loop runs (a card's own tap may be what rebuilds the list).
void DestroyCards(engine::GameObject& container) {
  // Without a running loop there is no end of frame to wait for, so the children go at once. In
  // the deferred case the loop can count upwards because the old cards stay in the container for
  // now.
  if (!engine::Loop::Current()) return container.DestroyChildren();
  for (std::size_t i = 0; i < container.ChildCount(); ++i) container.Child(i)->DestroyAtEndOfFrame();
}

template <class F>
void ForEachCard(engine::GameObject* container, F&& f) {
  if (!container) return;
  for (std::size_t i = 0; i < container->ChildCount(); ++i) {
    engine::GameObject& card = *container->Child(i);
    // The two card types share no base that is used here, so both are tried and the callback gets
    // the same two fields from either.
    if (auto* build = card.GetComponent<BuildCard>()) f(build->eventID, build->noReadPoint);
    if (auto* chart = card.GetComponent<ChartCard>()) f(chart->eventID, chart->noReadPoint);
  }
}

}  // namespace

void GameManager::OpenNewScenes(int district) {
  // Kept for the tap on a card: StartPlaceStory takes the story folder and the window to close
  // from it.
  _nowDisplayTownPlace = district;
  if (!Town::GetPoint(district)) Town::SetPoint(district);
  engine::GameObject* container = GetScenesTransform(district);
  if (!container) return engine::Log::Error("[{0}] 区域 {1} 没有卡片容器", Logtag, district);
  DestroyCards(*container);
  if (fsmListWindow) fsmListWindow->DestroyChildren();
  // A district without rows opens with an empty list. A person row whose role is unknown makes
  // AddPlaceCard return false, which ends the method before the window is opened.
  if (const auto* rows = Sys::JsReader::AllPlaceTables.Find(static_cast<EnumGroup::TownPlace>(district)))
    for (const auto& [key, row] : *rows)
      if (PlaceFilter::Shows(row) && !AddPlaceCard(*container, key, row)) return;
  if (_uiManager) {
    _uiManager->OpenWindowInScenes(district);
    _uiManager->RefreshPlayerState();
  }
}

bool GameManager::AddPlaceCard(engine::GameObject& container, int key, const Data::PlaceData::Place& row) {
  // Figure 0 is a place and gets a building card; any other value is a role id and gets a person
  // card with portrait and favour.
  if (row.Figure == 0) {
    auto& card = NewCard<BuildCard>(container, key);
    if (card.nameText) card.nameText->text = row.Name;
    if (card.infoText) card.infoText->text = row.Context;
    // The row is captured by value, so the tap does not depend on a reference into the table.
    if (card.button) card.button->AddListener([this, key, row] { StartPlaceStory(key, row); });
    return true;
  }
  auto& card = NewCard<ChartCard>(container, key);
  const auto* role = PlaceFilter::Person(key, row);
  if (!role) return false;
  if (card.nameText) card.nameText->text = role->Name;
  if (card.infoText) card.infoText->text = row.Context;
  card.Figure = row.Figure;
  if (card.figureImage) PlaceFilter::SetTownPortrait(*card.figureImage, *role);
  card.SetFavour(Data::GameSave::Partner::GetPartner(row.Figure));
  // The same start as for a building; StartPlaceStory tells the two apart by the row's Figure.
  if (card.button) card.button->AddListener([this, key, row] { StartPlaceStory(key, row); });
  return true;
}

namespace {

// The folder of a district's story templates; empty for a value that is no district.
std::string PlaceFolder(int district) {
  const auto* folder = Data::GlobalData::Place2String.Find(static_cast<EnumGroup::TownPlace>(district));
  return folder ? *folder : std::string();
}

}  // namespace

std::string GameManager::PlaceStoryPath(int district, const Data::PlaceData::Place& row) {
  // Built from the same folder and path that StartPlaceStory hands to the launcher, so both name
  // the same story.
  return TownStoryLauncher::Address(PlaceFolder(district), row.Path);
}

void GameManager::StartPlaceStory(int key, const Data::PlaceData::Place& row) {
  // The launcher sits on the controller's own object. The last argument of Launch below is true
  // for a person's story and false for a building's.
  auto* launcher = Owner().GetComponent<TownStoryLauncher>();
  if (!launcher) return engine::Log::Error("[{}] 剧情启动组件未绑定!", Logtag);
  // A story that cannot start (its template missing or broken, said in the log) leaves the list open.
  if (!launcher->Launch(PlaceFolder(_nowDisplayTownPlace), row.Path, key, row.Figure != 0)) return;
  if (_uiManager) _uiManager->CloseWindowInScenes(_nowDisplayTownPlace);
}

engine::GameObject* GameManager::GetScenesTransform(int district) const {
  if (!_uiManager) return nullptr;
  using EnumGroup::TownPlace;
  // The numbers in the container names do not follow the order of the districts: the square uses
  // content5, the school conent3. Any other value yields null, which OpenNewScenes reports.
  switch (static_cast<TownPlace>(district)) {
    case TownPlace::居民区: return _uiManager->conent1.Get();
    case TownPlace::集市: return _uiManager->conent2.Get();
    case TownPlace::广场: return _uiManager->content5.Get();
    case TownPlace::学校: return _uiManager->conent3.Get();
    case TownPlace::探窟协会: return _uiManager->conent4.Get();
    default: return nullptr;
  }
}

void GameManager::CloseSelect() {
  // Both selections go back to values meaning none before the save is written.
  _openNpc = -1;
  _nowEventID = INT_MIN;
  Data::GameSave::Master::SaveAll();
}

void GameManager::OpenOld() { engine::App::Current().OpenWebAddress(); }

void GameManager::PushNewTownMsg(const Data::MsgRecord& record) {
  // The record is handed to the town state even when the town window is not bound or skips it, so
  // showing a message and keeping it do not depend on each other.
  if (townManager) townManager->Push(record);
  Town::PushNewMsg(record);
}

engine::GameObject* GameManager::GetSenceTransform(int scene) const {
  if (!_uiManager) return nullptr;
  // The old scene ids reach four of the five containers; the square's has no old id here.
  switch (scene) {
    case 1000: return _uiManager->conent1.Get();
    case 1100: return _uiManager->conent2.Get();
    case 1200: return _uiManager->conent3.Get();
    case 1300: return _uiManager->conent4.Get();
    default: return nullptr;
  }
}

void GameManager::RefNowList(int scene) {
  ForEachCard(GetSenceTransform(scene), [](int eventID, const engine::Ref<engine::GameObject>& dot) {
    // The dot is lit while the event's point is not set, that is, until the event has been
    // visited.
    if (dot) dot->SetActive(!Town::GetPoint(eventID));
  });
}

void GameManager::RefListPartner() {
  engine::GameObject* container = GetSenceTransform(_nowDisplaySence);
  if (!container) return;
  // Building cards have no ChartCard and are passed over, so only the persons' favour is
  // refreshed.
  for (std::size_t i = 0; i < container->ChildCount(); ++i)
    if (auto* card = container->Child(i)->GetComponent<ChartCard>())
      card->SetFavour(Data::GameSave::Partner::GetPartner(card->Figure));
}

bool GameManager::GetSpecialTransform(int scene) {
  switch (scene) {
    // These eight ids are the ones TownManager::OpenExtWindow(int) turns into facility windows; a
    // change to one list needs the same change in the other.
    case 1101: case 1102: case 1301: case 1307:
    case 11000000: case 11000001: case 11000002: case 11000003: return true;
    default: return false;
  }
}
