/*
 * Runs the town screen: its message log, the day label, the map's buttons, dots and portraits, and
 * the way into the facility windows. Init rebuilds the log from the stored records through Push,
 * the same path a new message takes. Push and ClearMsg do not lay anything out themselves; they
 * set `run`, and the Ref routine rebuilds the layouts once at the end of the frame. The map is
 * brought up to date by separate calls that read the player's and the town's state afresh.
 */
#include "game/flow/TownManager.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/tasks/Wait.h"
#include "engine/widgets/LayoutGroup.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/flow/PlaceFilter.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveTown.h"
#include "game/ui/TownCard.h"
#include "game/ui/TownMapButton.h"
#include "game/ui/TownMapButtonAvatar.h"
#include "game/ui/WindowForms.h"
#include "game/windows/ColosseumWindow.h"
#include "game/windows/GiftAndFoodShop.h"
#include "game/windows/Office.h"
#include "game/windows/PlayerBackpack.h"
#include "game/windows/RefiningWindow.h"
#include "game/windows/Shop.h"

namespace {

using Town = Data::GameSave::Town;

void HideAll(const std::vector<engine::Ref<engine::GameObject>>& objects) {
  for (const auto& object : objects)
    if (object) object->SetActive(false);
}

// The log card's text: the event's, the option chosen and the record's own line; none when the
// record names an option the event lacks.
std::optional<std::string> LogText(const Data::TownSenceEvent& event, const Data::MsgRecord& record) {
  std::string text = event.Content;
  if (event.SelectStr && !event.SelectStr->empty()) {
    // The option is checked only for events that have options; for others Select is ignored. An
    // index outside the list gives no text, and Push then skips the record.
    if (record.Select < 0 || static_cast<std::size_t>(record.Select) >= event.SelectStr->size()) return std::nullopt;
    text += "\n【" + (*event.SelectStr)[static_cast<std::size_t>(record.Select)] + "】";
  }
  return text + "\n" + record.Content.value_or("");
}

bool SkipRecord(const Data::MsgRecord& record, const char* why) {
  engine::Log::Warning("[GM] 小镇消息 (场景 {0}, 事件 {1}, 选项 {2}) 已跳过: {3}", record.SceneID, record.EventID,
                       record.Select, why);
  // Returns false so that Push can log the reason and report failure in one statement.
  return false;
}

// Whether a row of the old scene table may be seen: [1, day] from that day on, [other, talent]
// with that talent active, any other rule always.
bool OldUnlockPasses(const Data::PlaceTable& row) {
  if (!row.Unlock || row.Unlock->size() != 2) return true;
  const auto& rule = *row.Unlock;
  // A rule [1, 5] opens the row from day 5 on; [2, 7] opens it while talent 7 is active.
  return rule[0] == 1 ? Data::GameSave::Player::Day >= rule[1] : Data::GameSave::Player::HasTalentAndTrue(rule[1]);
}

constexpr int kAbyssPoint = 1400;

}  // namespace

// Asks Ref for a layout pass once the screen has had its first frame.
void TownManager::OnFirstFrame() { run = true; }

void TownManager::Open() { UI::WindowForms::OpenWindowHalf(Owner()); }

void TownManager::Close() { UI::WindowForms::CloseWindowHalf(Owner()); }

void TownManager::Init() {
  HideAll(btnMap);
  // Emptied before the stored records are replayed; otherwise a second Init would show every
  // message twice.
  if (msgList) msgList->DestroyChildren();
  // Push only shows a record and does not store it, so replaying does not lengthen the list being
  // walked.
  for (const Data::MsgRecord& record : Town::TownMsg) Push(record);
  if (shop) {
    shop->Init();
    shop->Clear();
    shop->RandomList(0);
  }
  if (office) office->Init();
  if (playerBackpack) playerBackpack->Init();
  // RefPoint only switches dots on, so they must start out hidden here.
  HideAll(btnPoint);
}

void TownManager::RefDayText() {
  if (dayText) dayText->text = fmt::format("第{0}天", Data::GameSave::Player::Day);
}

void TownManager::MapBtnDisplay(int n) {
  // Negative counts become 0 before the conversion, which would otherwise turn them into a huge
  // number; more than the map has is cut to its size. Buttons beyond the count are left alone, as
  // hiding is done by Init.
  const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(n, 0)), btnMap.size());
  for (std::size_t i = 0; i < count; ++i)
    if (btnMap[i]) btnMap[i]->SetActive(true);
}

void TownManager::RefAdBtn() {
  if (!addEnergyBtn) return;
  const int day = Data::GameSave::Player::Day;
  // Offered on days 5, 10, 15 and so on while NowDayAdOpen is not set. Day 0 needs its own test
  // because 0 is divisible by 5 too.
  const bool offered = day > 0 && day % 5 == 0 && !Data::GameSave::Town::NowDayAdOpen;
  if (addEnergyBtn->Owner().ActiveSelf() != offered) addEnergyBtn->Owner().SetActive(offered);
}

void TownManager::RefAvatar() {
  if (!placeAvatar) return;
  std::vector<UI::TownMapButton*> buttons;
  placeAvatar->GetComponentsInChildren(buttons, true);
  for (UI::TownMapButton* button : buttons) {
    if (!button->figureAvatarList) continue;
    engine::GameObject& list = *button->figureAvatarList;
    // Each list is emptied first, even for a district without rows, so no portrait from an earlier
    // day is left over.
    list.DestroyChildren();
    const auto* rows = Sys::JsReader::AllPlaceTables.Find(button->地点());
    if (!rows) continue;
    for (const auto& [key, row] : *rows) {
      // Rows with Figure 0 are buildings and have no portrait; the others follow the same filter
      // as the district lists.
      if (row.Figure == 0 || !PlaceFilter::Shows(row)) continue;
      const auto* role = PlaceFilter::Person(key, row);
      if (!role) return;
      auto* portrait = engine::Assets::Current()
                           .Instantiate(UI::TownMapButtonAvatar::Template, list)
                           .GetComponent<UI::TownMapButtonAvatar>();
      if (portrait && portrait->avatar) PlaceFilter::SetTownPortrait(*portrait->avatar, *role);
    }
  }
}

// Finds the event by scene and event id, then the event's place, then the text. All of this is
// settled before the list is touched, so a skipped record neither adds a card nor pushes an old
// one out.
bool TownManager::Push(const Data::MsgRecord& record) {
  const auto* events = Data::JsonReader::TownEventTable.Find(record.SceneID);
  const Data::TownSenceEvent* event = events ? events->Find(record.EventID) : nullptr;
  if (!event) return SkipRecord(record, "旧版事件表中没有这个事件");
  const Data::PlaceTable* scene = Data::JsonReader::PlaceTable.Find(event->PlaceID);
  if (!scene) return SkipRecord(record, "旧版场景表中没有事件的场景");
  const std::optional<std::string> text = LogText(*event, record);
  if (!text) return SkipRecord(record, "事件没有这个选项");
  if (!msgList) {
    engine::Log::Error("[GM] 小镇消息列表未绑定");
    return false;
  }

  // At capacity the first card makes room for the new one, which keeps the log from growing
  // without end.
  if (msgList->ChildCount() >= MsgCardCapacity) engine::GameObject::Destroy(msgList->Child(0));
  auto* card = engine::Assets::Current().Instantiate(TownCard::Template, *msgList).GetComponent<TownCard>();
  if (!card) {
    engine::Log::Error("[GM] {0} 没有消息卡片组件", TownCard::Template);
    return false;
  }
  card->SetDirection(record.ShowOnTheLeft);
  // Only messages from a partner scene carry a speaker's icon. An unknown role costs just the
  // picture: the card stays and the push still succeeds.
  const bool partner = scene->Type == Data::SenceType::Partner;
  card->SetIconShow(partner);
  card->SetMsg(scene->Name, *text);
  if (partner && card->talkerImage) {
    if (const auto* role = Sys::JsReader::RoleFigureList.Find(scene->Figure))
      card->talkerImage->SetSprite("UI/Character/role_figure/" + role->Icon);
    else
      engine::Log::Warning("[GM] 小镇消息的人物 {0} 不在角色表中, 不显示头像", scene->Figure);
  }
  if (msgListScrollRect) msgListScrollRect->SetNormalizedPosition({0, 0});
  // Setting a flag instead of rebuilding here lets many pushes in one frame, as in Init, share a
  // single layout pass.
  run = true;
  return true;
}

void TownManager::ClearMsg() {
  if (msgList) msgList->DestroyChildren();
  run = true;
}

void TownManager::ForceRebuildLayout(engine::GameObject& container) {
  for (std::size_t i = 0; i < container.ChildCount(); ++i) {
    engine::GameObject& child = *container.Child(i);
    // A child's layout is rebuilt before those nested in it. The container's own layout is not
    // touched, so Ref rebuilds that one before calling this.
    if (auto* layout = child.GetComponent<engine::LayoutGroup>()) layout->Rebuild();
    ForceRebuildLayout(child);
  }
}

engine::Routine TownManager::Ref() {
  for (;;) {
    // The wait comes first in every round, also when there is nothing to do; without it the
    // endless loop would never give control back.
    co_await engine::EndOfFrame();
    if (!run) continue;
    if (msg) {
      if (auto* layout = msg->GetComponent<engine::LayoutGroup>()) layout->Rebuild();
      ForceRebuildLayout(*msg);
    }
    // Cleared only after the rebuild. There is no wait between the test and this line, so a
    // request made during a later frame is seen in the next round.
    run = false;
  }
}

void TownManager::FacilityMissing(const char* window) const {
  engine::Log::Warning("[GM] {0}还没有开放, 没有打开任何窗口", window);
}

void TownManager::OpenExtWindow(EnumGroup::Place place) {
  using EnumGroup::Place;
  // A facility whose window is not bound logs a warning and opens nothing.
  switch (place) {
    case Place::商铺: return shop ? shop->Open() : FacilityMissing("装备商店");
    case Place::办事处: return office ? office->Open() : FacilityMissing("办事处");
    case Place::用品铺:
      if (giftAndFoodShopWindow) return giftAndFoodShopWindow->Open();
      return FacilityMissing("礼物与食物商店");
    case Place::铁匠铺: return refiningWindow ? refiningWindow->Open() : FacilityMissing("精炼窗口");
    case Place::斗兽场: return colosseumWindow ? colosseumWindow->Open() : FacilityMissing("斗兽场");
  }
}

void TownManager::OpenExtWindow(int sceneId) {
  switch (sceneId) {
    // Each facility answers to two ids, a four-digit one and one from the 11000000 range. Other
    // ids are ignored, so callers may pass any scene.
    case 1101: case 11000000: return OpenExtWindow(EnumGroup::Place::商铺);
    case 1102: case 11000002: return OpenExtWindow(EnumGroup::Place::用品铺);
    case 1301: case 11000001: return OpenExtWindow(EnumGroup::Place::办事处);
    case 1307: case 11000003: return OpenExtWindow(EnumGroup::Place::铁匠铺);
    default: return;
  }
}

void TownManager::RefPoint() {
  // The first pass notes for each scene whether at least one of its rows is both unvisited and
  // unlocked. A scene whose rows are all closed still gets an entry, with false, which the second
  // pass tells apart from a scene not in the table.
  std::map<int, bool> sceneHasOpenRow;
  for (const auto& [key, row] : Data::JsonReader::PlaceTable) {
    bool& open = sceneHasOpenRow[row.SenceID];
    open = open || (!Town::GetPoint(key) && OldUnlockPasses(row));
  }
  // pt and btnPoint are paired by index, and the shorter list ends the walk.
  for (std::size_t i = 0; i < pt.size() && i < btnPoint.size(); ++i) {
    const int scene = pt[i];
    const auto found = sceneHasOpenRow.find(scene);
    // The abyss point depends on its own mark alone. Any other scene must be in the table and have
    // either an open row or its own point unset: with all rows of scene 1100 visited, its dot is
    // still due until point 1100 itself is set.
    const bool shown = scene == kAbyssPoint ? !Town::GetPoint(kAbyssPoint)
                                            : found != sceneHasOpenRow.end() && (found->second || !Town::GetPoint(scene));
    if (shown && btnPoint[i]) btnPoint[i]->SetActive(true);
  }
}
