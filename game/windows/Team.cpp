/*
 * Runs the party window around one selected character. Change rebuilds figureTable, and Select
 * makes one of its entries current by setting nowDisplayFigure and nowSelectIndex, which the
 * equipment, gift and team actions then read. Those actions change the saved player or partner
 * data and call Select again with the same index to redraw the window. RefAvatar maps the avatar
 * slots onto figureTable through avatarsOffset. The longer actions are coroutines that put up the
 * busy overlay first and close it last.
 */
#include "game/windows/Team.h"

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/log/Log.h"
#include "engine/tasks/Wait.h"
#include "game/battle/Base.h"
#include "game/battle/Display.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/events/EventManager.h"
#include "game/events/MsgEvents.h"
#include "game/events/PlayerEvents.h"
#include "game/state/IntRange.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePartner.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GlobalFunc.h"
#include "game/state/StackRules.h"
#include "game/ui/WindowForms.h"
#include "game/windows/AttrText.h"

namespace UI {

namespace {

using Player = Data::GameSave::Player;
using Partner = Data::GameSave::Partner;
using Battle::BattleAttr;

void Write(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (label) label->text = text;
}

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Switches the whole game object that carries the widget; an unset reference is skipped.
template <class C>
void Show(const engine::Ref<C>& part, bool shown) {
  if (part) part->Owner().SetActive(shown);
}

const Data::RoleData::Figure* RoleOf(int id) { return Sys::JsReader::RoleFigureList.Find(id); }

// The text of one favour tier: its bonuses once reached, else the favour that reaches it.
std::string TierText(const Data::RoleData::Figure& role, std::size_t tier, int favour) {
  // `tier` indexes this array directly, so it must stay within 0 to 2.
  static constexpr int kThresholds[] = {200, 500, 900};
  // With favour 500, tier 1 shows its bonuses; with 499 it shows the text naming 500. A reached
  // tier that has no Buff entry also gets the threshold text.
  if (favour >= kThresholds[tier] && tier < role.Buff.size()) return Team::AttrAppend(role.Buff[tier]);
  return fmt::format("好感度达到{}时获得特殊能力", kThresholds[tier]);
}

}  // namespace

std::string Team::AttrAppend(const engine::OrderedMap<BattleAttr, double>& input) {
  std::string out;
  for (const auto& [attr, fraction] : input) {
    if (!out.empty()) out += ",";
    // An attribute missing from AttrName leaves its name blank, but its percentage is still
    // written.
    const auto* name = Battle::Base::AttrName.Find(attr);
    out += fmt::format("{0} {1} {2}%", name ? *name : std::string{}, fraction > 0 ? "增加" : "减少",
                       engine::NumberText::Label(fraction * 100));
  }
  return out;
}

std::vector<Data::TalentData::Table> Team::D2CovDT2(const std::vector<int>& input) {
  std::vector<Data::TalentData::Table> rows;
  for (int id : input)
    if (const auto* row = Sys::JsReader::TalentTableList.Find(id)) rows.push_back(*row);
  return rows;
}

// Cards without a matching row are hidden: two talents fill the first two cards and hide the
// third. Rows after the third are not shown.
void Team::RefTalent() {
  const auto rows = D2CovDT2(Player::GetTrueTalent());
  const std::array<TalentCard*, 3> cards{one.Get(), two.Get(), three.Get()};
  for (std::size_t k = 0; k < cards.size(); ++k) {
    if (!cards[k]) continue;
    cards[k]->Owner().SetActive(k < rows.size());
    if (k < rows.size()) cards[k]->Set(rows[k].Name, rows[k].Description, rows[k].Quality);
  }
}

void Team::Init() {
  if (teamGiveWindow) teamGiveWindow->Clear();
  // With a non-empty list this already redraws the strip through Select; the RefAvatar that
  // follows also sets the scroll buttons when the list is empty.
  Change();
  RefAvatar();
}

engine::Routine Team::Open() {
  if (loadDataWindow) loadDataWindow->Open(LoadDataWindow::kWorking);
  co_await engine::Delay(20);
  // Rebuilding before OpenStandard means the window appears with its character already filled in.
  Change();
  co_await engine::Delay(20);
  RefAvatar();
  WindowForms::OpenStandard(Owner(), overLayer.Get());
  co_await engine::Delay(60);
  if (loadDataWindow) loadDataWindow->Close();
}

engine::Routine Team::Close() {
  if (loadDataWindow) loadDataWindow->Open(LoadDataWindow::kWorking);
  co_await engine::Delay(25);
  WindowForms::CloseStandard(Owner(), overLayer.Get());
  co_await engine::Delay(65);
  // Saving comes after the window is hidden and while the busy overlay is still up.
  Data::GameSave::Master::SaveAll();
  co_await engine::Delay(10);
  if (loadDataWindow) loadDataWindow->Close();
}

void Team::Change() {
  // Must be reset before Select(0), whose RefAvatar call uses the offset to match slots to
  // characters.
  avatarsOffset = 0;
  for (const auto& avatar : avatars) Show(avatar, false);
  figureTable.clear();
  // The protagonist is listed without a favour check; the others need at least TeamFavour.
  for (const auto& [id, role] : Sys::JsReader::RoleFigureList)
    if (id == Protagonist || Partner::GetPartner(id) >= Partner::TeamFavour) figureTable.push_back(id);
  if (!figureTable.empty()) Select(0);
  // Three characters show slots 0 to 2 and leave the last two hidden.
  for (std::size_t i = 0; i < avatars.size(); ++i) Show(avatars[i], i < figureTable.size());
}

void Team::RefAvatar() {
  const int length = static_cast<int>(figureTable.size());
  if (leftButton) leftButton->interactable = avatarsOffset > 0;
  // True while characters remain beyond the last slot: with 7 characters, offset 1 leaves one more
  // (7 - 1 - 5 = 1) and offset 2 leaves none.
  if (rightButton) rightButton->interactable = length - avatarsOffset - StripSlots > 0;
  // Slots past the end of the list are not touched here; Change has hidden them.
  for (int i = 0; i < StripSlots && avatarsOffset + i < length; ++i) {
    auto* avatar = avatars[static_cast<std::size_t>(i)].Get();
    if (!avatar) continue;
    const int position = avatarsOffset + i;
    const int id = figureTable[static_cast<std::size_t>(position)];
    if (const auto* role = RoleOf(id); role && avatar->characterImage)
      avatar->characterImage->SetSprite("UI/Character/role_figure/town/" + role->Icon);
    // nowSelectIndex is a position in figureTable, not a slot number, so the mark follows its
    // character as the strip scrolls.
    avatar->SetSelect(position == nowSelectIndex);
    avatar->SetOrganize(Partner::FigureInTheTeam(id));
  }
}

// Scrolling moves the strip by one character and leaves the selected character on show.
void Team::OffsetLeft() {
  if (avatarsOffset <= 0) return;
  --avatarsOffset;
  RefAvatar();
}

void Team::OffsetRight() {
  if (figureTable.size() <= StripSlots) return;
  ++avatarsOffset;
  RefAvatar();
}

// Both checks come before any state is written, so a bad index or a missing role leaves the
// previous character fully on show. Calling it with the current index is the usual way to redraw
// after a change.
void Team::Select(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= figureTable.size()) return;
  const int id = figureTable[static_cast<std::size_t>(index)];
  const auto* role = RoleOf(id);
  if (!role) return;
  // Set before ShownSlots() is called below, because that method chooses the equipment by this id.
  nowDisplayFigure = id;
  nowSelectIndex = index;
  Write(nameText, role->Name);
  Write(perText, "性格:" + role->Character);
  if (figureIcon) figureIcon->SetSprite("UI/Character/role_figure/bg/" + role->Icon);
  const bool partner = id != Protagonist;
  Show(figureTalentGroup.Get(), partner);
  Show(figureGroup.Get(), partner);
  Show(talentGroup.Get(), !partner);
  Show(organize, partner);
  Show(give, partner);
  ShowSlots(ShownSlots());
  if (partner) {
    const int f = Partner::GetPartner(id);
    // Converting to double first makes this a floating-point division, so favour below the maximum
    // gives the slider a fraction instead of 0.
    if (favor) favor->SetValue(static_cast<float>(static_cast<double>(f) / Data::GlobalData::MaxPartnerFav));
    Write(favorText, fmt::format("好感度:{0}/{1}", f, Data::GlobalData::MaxPartnerFav));
    // The tier texts are rebuilt on every selection, so a gift that lifts favour over a threshold
    // reveals its bonuses at the next Select.
    for (std::size_t tier = 0; tier < abilityDescGroup.size(); ++tier)
      Write(abilityDescGroup[tier], TierText(*role, tier, f));
    Write(figureDesc, role->FigureDesc);
    Write(organizeBtnText, Partner::FigureInTheTeam(id) ? "撤销组队" : "组队");
  }
  ShowAttributes(id);
  RefAvatar();
}

void Team::ShowAttributes(int id) {
  // Called before either unit is fetched; keep that order.
  Battle::Display::RefPlayer();
  const Battle::Figure unit = id == Protagonist ? Battle::Display::GetPlayer() : Battle::Display::GetFriend(id);
  // Pairs each label with its attribute, so showing another attribute takes one more entry here
  // and a label for it.
  const std::pair<const engine::Ref<engine::TextLabel>*, BattleAttr> lines[] = {
      {&hpText, BattleAttr::HP}, {&apText, BattleAttr::AP}, {&dfText, BattleAttr::DF}, {&spText, BattleAttr::SP},
      {&thText, BattleAttr::TH}, {&ssText, BattleAttr::SS}, {&ccText, BattleAttr::CC}, {&ceText, BattleAttr::CE},
      {&cvText, BattleAttr::CV}, {&pdText, BattleAttr::PD}, {&bsText, BattleAttr::BS}, {&siText, BattleAttr::SI},
      {&bdText, BattleAttr::BD}};
  for (const auto& [label, attr] : lines) Write(*label, AttrText::Refined(attr, unit.Get(attr)));
}

// Returns a reference to the character's own equipment, so putting on or taking off through it
// changes that character directly. For a partner the pointer is dereferenced unchecked:
// nowDisplayFigure must be an id that has an equipment record.
Data::EquipClass& Team::ShownSlots() const {
  if (nowDisplayFigure == Protagonist) return Player::Equip;
  return *Partner::GetFigureEquipClass(nowDisplayFigure);
}

void Team::ShowSlots(const Data::EquipClass& slots) {
  const std::pair<PlayerEquipSlot*, EnumGroup::Equip> icons[] = {{head.Get(), EnumGroup::Equip::头盔},
                                                                {equip.Get(), EnumGroup::Equip::武器},
                                                                {armoring.Get(), EnumGroup::Equip::盔甲},
                                                                {accessories.Get(), EnumGroup::Equip::饰品}};
  for (const auto& [icon, type] : icons)
    if (icon) icon->IsHave(slots.当前槽位装备(type));
}

void Team::OpenEquipInfo(int index) {
  if (index == 0) return;
  // Kept in a member because TakeOffEquip reads it later, when the popup's take button is pressed.
  nowSelectType = static_cast<EnumGroup::Equip>(index);
  const auto worn = ShownSlots().当前槽位装备(nowSelectType);
  if (!worn || !playerBackpackEquipCheck) {
    if (teamEquipWindow) teamEquipWindow->Open(nowSelectType);
    return;
  }
  auto& popup = *playerBackpackEquipCheck;
  if (popup.button) popup.button->Owner().SetActive(true);
  // The replace callback runs after this method has returned, so it captures these references and
  // the type by value and tests the references again when pressed.
  engine::Ref<PlayerEquipConfirm> shown(&popup);
  engine::Ref<TeamEquip> picker = teamEquipWindow;
  const auto type = nowSelectType;
  popup.Set(
      *worn, "替换",
      [shown, picker, type] {
        if (shown) shown->Close();
        if (picker) picker->Open(type);
      },
      [this] { TakeOffEquip(); });
  popup.Open();
}

void Team::CloseEquipPickers() {
  if (playerBackpackEquipCheck) playerBackpackEquipCheck->Close();
  if (teamEquipWindow) teamEquipWindow->Close();
}

void Team::Organize() {
  // Joining is tried first. When it fails, membership tells the two cases apart: a character
  // already in the team leaves it, and otherwise the team counts as full.
  if (Partner::FigureTeamUp(nowDisplayFigure)) {
    Write(organizeBtnText, "撤销组队");
  } else if (Partner::FigureInTheTeam(nowDisplayFigure)) {
    Partner::FigureTeamDown(nowDisplayFigure);
    Write(organizeBtnText, "组队");
  } else {
    const bool second = Player::HasTalentAndTrue(Partner::SecondMemberTalent);
    EventManager::Broadcast(Event::Msg::Push{{}, std::string("队伍已满(最多能带") + (second ? "两" : "一") + "个伙伴)!"});
  }
  // The selected character may be scrolled out of the strip: index 6 with offset 2 is slot 4,
  // while index 1 with offset 2 gives -1 and has no slot to mark.
  const int slot = nowSelectIndex - avatarsOffset;
  if (slot >= 0 && slot < StripSlots)
    if (auto* avatar = avatars[static_cast<std::size_t>(slot)].Get())
      avatar->SetOrganize(Partner::FigureInTheTeam(nowDisplayFigure));
  if (nowDisplayFigure != Protagonist) {
    Select(nowSelectIndex);
    EventManager::Broadcast(Event::Player::RefPlayerStatus{});
  }
}

bool Team::OpenGiveWindow() {
  // The size is cast to int so that the subtraction is signed; three stacks of which three are
  // excluded give 0 and lead to the toast.
  if (static_cast<int>(Player::GiftList.size()) - Player::GetLv6GiftLen() <= 0) {
    EventManager::Broadcast(Event::Msg::Push{{}, "背包中没有礼物可赠送!"});
    return false;
  }
  if (teamGiveWindow) teamGiveWindow->Open();
  return true;
}

void Team::OpenTip() {
  Show(tipBackground.Get(), true);
  Show(tip.Get(), true);
}

void Team::CloseTip() {
  Show(tipBackground.Get(), false);
  Show(tip.Get(), false);
}

// The ids are taken by value so that they live in the coroutine across its delays, whatever
// happens to the caller's list.
engine::Routine Team::GivePartner(std::vector<int> input) {
  if (loadDataWindow) loadDataWindow->Open(LoadDataWindow::kWorking);
  co_await engine::Delay(150);
  for (int id : input) {
    // One favour roll covers the whole stack: a roll of 5 on a stack of 4 adds 20. An id with no
    // stack left is skipped.
    const auto stack = Data::StackRules::First(Player::GiftList, id);
    if (stack != Player::GiftList.end() && *stack)
      Partner::AddPartner(nowDisplayFigure,
                          Data::IntRange::Mul(Data::GlobalFunc::RandomFpAdd(id, nowDisplayFigure), (*stack)->Quantity));
  }
  // Removal waits until the loop is done, as the loop reads the quantities from these stacks.
  // Saving after it records the favour and the used gifts together.
  Player::DelListIDGift(input);
  Data::GameSave::Master::SaveAll();
  co_await engine::Delay(150);
  Select(nowSelectIndex);
  if (teamGiveWindow) teamGiveWindow->Close();
  co_await engine::Delay(150);
  if (loadDataWindow) loadDataWindow->Close();
}

engine::Routine Team::TakeOffEquip() {
  if (loadDataWindow) loadDataWindow->Open(LoadDataWindow::kWorking);
  co_await engine::Delay(50);
  Data::EquipClass::Piece now;
  // `now` receives the removed piece and joins the list only if the slot reports that it gave one
  // up.
  if (ShownSlots().卸下(nowSelectType, now)) Player::EquipList.push_back(now);
  co_await engine::Delay(50);
  CloseEquipPickers();
  Select(nowSelectIndex);
  co_await engine::Delay(50);
  if (loadDataWindow) loadDataWindow->Close();
}

engine::Routine Team::WearEquip(int input) {
  if (loadDataWindow) loadDataWindow->Open(LoadDataWindow::kWorking);
  co_await engine::Delay(50);
  auto& list = Player::EquipList;
  // Checked after the delay, against the list as it is now, since the index was chosen earlier.
  if (input >= 0 && static_cast<std::size_t>(input) < list.size()) {
    // A copy, not a reference into the list, because it is still compared after the slot change
    // and the list is edited below.
    const auto entry = list[static_cast<std::size_t>(input)];
    const auto* row = entry ? Sys::JsReader::EquipTables.Find(entry->ID) : nullptr;
    const auto type = static_cast<EnumGroup::Equip>(row ? row->EquipType : 0);
    auto& slots = ShownSlots();
    Data::EquipClass::Piece now;
    const bool replaced = slots.装备(type, entry, now);
    // Looking into the slot confirms that the piece was really put on before it leaves the list.
    if (slots.当前槽位装备(type) == entry) {
      // With the list A, B, C, input 1 and D worn before, B is erased and D appended, giving A, C,
      // D. Later entries shift down, so positions held elsewhere become outdated.
      list.erase(list.begin() + input);
      if (replaced) list.push_back(now);
    } else {
      engine::Log::Warning("[{}] 装备 {} 没有可穿戴的槽位, 未穿戴", logTag, entry ? entry->ID : 0);
    }
  }
  CloseEquipPickers();
  Select(nowSelectIndex);
  co_await engine::Delay(50);
  if (loadDataWindow) loadDataWindow->Close();
}

}  // namespace UI
