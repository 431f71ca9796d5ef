/*
 * Begins an expedition, chains its layers and keeps the screen's captions and player figures
 * current. Window() clears what the previous run left but starts no layer; Init() loads one
 * layer's story, puts it on a fresh host and hands it two callbacks, one for its end and one for a
 * stop. The end callback leads back into Init() with the next number, so the layers follow one
 * another without a loop. _nowLayer and _backStatus decide whether that step is still valid, and
 * failures to start or later stops meet in StoryFailed().
 */
#include "game/abyss/Abyss.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/NumberText.h"
#include "engine/fsm/StateMachine.h"
#include "engine/log/Log.h"
#include "game/abyss/AbyssMsgCard.h"
#include "game/abyss/AbyssStoryLibrary.h"
#include "game/battle/BattleManager.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/events/AudioEvents.h"
#include "game/events/EventManager.h"
#include "game/events/TownEvents.h"
#include "game/flow/GameManager.h"
#include "game/state/GameSave.h"
#include "game/story/AbyssFsmManager.h"
#include "game/state/GameSaveMaster.h"
#include "game/ui/ExceptionHandler.h"
#include "game/ui/ExceptionWindow.h"
#include "game/ui/UIManager.h"
#include "game/ui/WindowForms.h"

namespace UI {

namespace {

constexpr const char* HostTemplate = "AbyssFsmPf";

// Layer 3 gives "Plot/Abyss/AbyssLevel3".
std::string StoryAddress(int layer) { return "Plot/Abyss/AbyssLevel" + std::to_string(layer); }

// The two flags are always opposites, so one argument settles both.
void TellTown(bool inTown) {
  Event::Town::changeInTown change;
  change.Input = inTown;
  change.Abyss = !inTown;
  EventManager::Broadcast(change);
}

// The layer's location row, or null with an error.
const Data::ItemData::Location* LocationRow(int layer) {
  const auto* row = Sys::JsReader::LocationTableList.Find(layer);
  if (!row) engine::Log::Error("[{}] 第{}层没有位置表的行", Abyss::Logtag, layer);
  return row;
}

// A layer story that does not start or that the runtime stopped: the error in the log and the
// error window, and the way home shown.
void StoryFailed(Abyss& abyss, const std::string& address, const std::string& what) {
  const std::string message = fmt::format("[{}] 深渊剧情 {} {}", Abyss::Logtag, address, what);
  engine::Log::Error("{}", message);
  GameManager* game = abyss.uiManager ? abyss.uiManager->gameManager.Get() : nullptr;
  if (game && game->exWindow)
    game->exWindow->PushExp(Utils::ExceptionHandler::Report(engine::LogType::Error, message));
  // The left button is the way back to town, so a player whose story broke is not stuck in the
  // layer.
  if (abyss.bottomBtnLeft && !abyss.bottomBtnLeft->Owner().ActiveSelf()) abyss.bottomBtnLeft->Owner().SetActive(true);
}

// The end callback of layer `layer`'s story: the next layer, while that layer is still the one
// played and the expedition goes on.
void LayerEnded(Abyss& abyss, int layer) {
  // The callback can come late: if layer 3 reports its end when _nowLayer is already 4, nothing
  // happens. A way home makes _backStatus differ from 1, which also ends the chain.
  if (abyss._nowLayer != layer || abyss._backStatus != 1) return;
  if (layer >= Abyss::LastLayer)
    return engine::Log::Error("[{}] 第{}层的剧情结束了, 没有更深的一层", Abyss::Logtag, layer);
  abyss.Init(layer + 1);
}

// An earlier story's binding of the parked continue and of the two story-bound bottom buttons
// must not answer this one's presses.
void ForgetStoryBindings(Abyss& abyss) {
  abyss.NextEvent = nullptr;
  if (abyss.bottomBtnCenter) abyss.bottomBtnCenter->RemoveAllListeners();
  if (abyss.bottomBtnRight) abyss.bottomBtnRight->RemoveAllListeners();
}

}  // namespace

void Abyss::Window() {
  if (_lastMsgCard) engine::GameObject::Destroy(&_lastMsgCard->Owner());
  if (msgList) msgList->DestroyChildren();
  if (FsmList) FsmList->DestroyChildren();
  _lastMsgCard = nullptr;
  _abyssBackpackItem.clear();
  _abyssBackpackEquip.clear();
  _deadList.clear();
  Event::Audio::changeBGM music;
  music.BGM = 2;
  EventManager::Broadcast(music);
  // Must come before RefPlayerInfo() below, which reads the player's unit from the battle manager.
  if (battleManager) battleManager->Input();
  goPowerGet = 0;
  _nowDeadID = _nowCvLostID = NoOne;
  ForgetStoryBindings(*this);
  TellTown(false);
  if (uiManager) uiManager->RefreshPlayerState();
  RefPlayerInfo();
}

void Abyss::Init(int layer) {
  _backStatus = 1;
  _nowLayer = layer;
  // Done before the new story is attached; clearing afterwards could wipe bindings that story has
  // just made.
  ForgetStoryBindings(*this);
  // A missing row is only logged: the old background stays and the layer still starts.
  if (const auto* row = LocationRow(layer); row && backgroundImage)
    backgroundImage->SetSprite("UI/Goods/location/深渊背景图/" + row->Background);
  _abyssMsgCard = nullptr;
  if (msgList) msgList->DestroyChildren();
  _lastMsgCard = nullptr;

  const std::string address = StoryAddress(layer);
  auto& library = Owner().GetOrAddComponent<AbyssStoryLibrary>().Library();
  const auto& loaded = library.Load(address);
  // Checked before a host is made, so an unreadable story leaves no empty host under FsmList.
  if (!loaded.story) {
    loaded.report.Log();
    return StoryFailed(*this, address, "无法开始");
  }
  if (!FsmList || !engine::Assets::Current().HasTemplate(HostTemplate))
    return StoryFailed(*this, address, fmt::format("无法开始: 没有 FsmList 或模板 {}", HostTemplate));
  engine::GameObject& object = engine::Assets::Current().Instantiate(HostTemplate, *FsmList);
  object.SetName("深渊剧情状态机 Level" + std::to_string(layer));
  auto& host = object.GetOrAddComponent<AbyssFsmManager>();
  // The host's references and end callback are set before Attach(), so they are in place whenever
  // the story first needs them.
  host.abyssManager = this;
  host.battleManager = battleManager;
  // The callbacks run after Init() has returned, so they hold a Ref and test it instead of using a
  // bare this.
  engine::Ref<Abyss> self = this;
  host.结束事件 = [self, layer] {
    if (self) LayerEnded(*self, layer);
  };
  engine::fsm::StateMachine* machine = library.Attach(object, address);
  if (!machine) return StoryFailed(*this, address, "无法开始");
  machine->onStopped = [self, address] {
    if (self) StoryFailed(*self, address, "已停止");
  };
}

void Abyss::Open() {
  WindowForms::OpenWindowHalf(Owner());
  TellTown(false);
}

void Abyss::Hide() {
  // The guard keeps a second call from closing the window again; the newest card is dropped either
  // way.
  if (Owner().ActiveSelf()) {
    WindowForms::CloseWindowHalf(Owner());
    Owner().SetActive(false);
  }
  if (_lastMsgCard) engine::GameObject::Destroy(&_lastMsgCard->Owner());
  _lastMsgCard = nullptr;
}

void Abyss::Close() {
  Hide();
  // Saving precedes the broadcast, so changes made by its listeners are not part of this save.
  Data::GameSave::Master::SaveAll();
  TellTown(true);
}

void Abyss::SetLevelText(int level) {
  const std::string* numeral = Data::GlobalData::Layer.Find(level);
  // A level without a numeral in the table falls back to digits: 12 would read "第12层".
  if (levelText) levelText->text = "第" + (numeral ? *numeral : std::to_string(level)) + "层";
  const auto* row = LocationRow(level);
  if (levelName) levelName->text = row ? row->Name : "";
  // This is more than a caption: LayerEnded() compares against _nowLayer, so showing another
  // layer's number makes the running story's end callback do nothing. It is set even when no label
  // is bound.
  _nowLayer = level;
}

void Abyss::SetDepthText(int depth) {
  if (depthText) depthText->text = fmt::format("地下{0}米", depth);
  _nowLevel = depth;
}

void Abyss::RefPlayerInfo() {
  using A = Battle::BattleAttr;
  const Battle::Figure* player = battleManager ? battleManager->GetPlayerStatus() : nullptr;
  // Holds pointers to the Ref members, so each label is tested for being bound at the moment it is
  // written.
  const std::array<std::pair<engine::Ref<engine::TextLabel>*, A>, 6> labels{
      {{&phText, A::PH}, {&cpText, A::CP}, {&agiText, A::AGI}, {&chText, A::CH}, {&prText, A::PR}, {&fcText, A::FC}}};
  for (const auto& [label, attr] : labels)
    if (*label) (*label)->text = player ? engine::NumberText::FromDouble(player->GetOut(attr)) : "-1";
}

}  // namespace UI
