#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"
#include "game/battle/BattleAttr.h"
#include "game/data/EnumGroup.h"
#include "game/data/TalentData.h"
#include "game/state/EquipClass.h"
#include "game/ui/TalentCard.h"
#include "game/ui/LoadDataWindow.h"
#include "game/ui/MsgDialog.h"
#include "game/ui/TalentInfoWindow.h"
#include "game/windows/PlayerEquipConfirm.h"
#include "game/windows/PlayerEquipSlot.h"
#include "game/windows/TeamCharacterAvatar.h"
#include "game/windows/TeamEquip.h"
#include "game/windows/TeamGive.h"

namespace UI {

// The party window: the protagonist and every partner whose favour reached 100, one at a time,
// with portrait, personality, favour and its three ability tiers, attributes and four equipment
// slots; a strip of five avatar slots chooses the character on show. From it a partner joins or
// leaves the exploring team, receives gifts and wears equipment from the protagonist's list.
class Team : public engine::Behaviour {
 public:
  static constexpr const char* logTag = "Team";
  static constexpr int Protagonist = 100;
  static constexpr int StripSlots = 5;

  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<engine::Image> figureIcon;
  engine::Ref<engine::TextLabel> nameText;
  engine::Ref<engine::TextLabel> descText;
  engine::Ref<engine::Slider> favor;
  engine::Ref<engine::TextLabel> favorText;
  engine::Ref<engine::TextLabel> perText;
  engine::Ref<engine::TextLabel> abilityDesc;
  engine::Ref<engine::TextLabel> figureDesc;
  engine::Ref<engine::TextLabel> hpText, apText, dfText, spText, ssText, thText, cvText, ccText, bdText, bsText,
      ceText, pdText, siText;
  engine::Ref<PlayerEquipSlot> head;
  engine::Ref<PlayerEquipSlot> equip;
  engine::Ref<PlayerEquipSlot> armoring;
  engine::Ref<PlayerEquipSlot> accessories;
  engine::Ref<PlayerEquipConfirm> playerBackpackEquipCheck;
  engine::Ref<engine::GameObject> talentGroup;
  engine::Ref<TalentCard> one;
  engine::Ref<TalentCard> two;
  engine::Ref<TalentCard> three;
  engine::Ref<engine::GameObject> figureGroup;
  engine::Ref<engine::GameObject> figureTalentGroup;
  // One label per favour tier.
  std::array<engine::Ref<engine::TextLabel>, 3> abilityDescGroup;
  engine::Ref<engine::Button> give;
  engine::Ref<engine::Button> organize;
  engine::Ref<engine::TextLabel> organizeBtnText;
  engine::Ref<MsgDialog> msgDialog;
  engine::Ref<LoadDataWindow> loadDataWindow;
  // Not used by the window.
  engine::Ref<TalentInfoWindow> talentInfoWindow;
  engine::Ref<TeamGive> teamGiveWindow;
  engine::Ref<TeamEquip> teamEquipWindow;
  std::array<engine::Ref<TeamCharacterAvatar>, StripSlots> avatars;
  engine::Ref<engine::Button> leftButton;
  engine::Ref<engine::Button> rightButton;
  engine::Ref<engine::GameObject> tipBackground;
  engine::Ref<engine::GameObject> tip;

  // The characters the window can show, in the role table's order.
  std::vector<int> figureTable;
  // Position in figureTable of the character in avatar slot 0.
  int avatarsOffset = 0;
  int nowDisplayFigure = 0;
  int nowSelectIndex = 0;
  EnumGroup::Equip nowSelectType = EnumGroup::Equip::Nil;

  // At entry and after the intro: the gift picker cleared, the list rebuilt, the strip drawn.
  void Init();
  // Under the busy overlay: the list rebuilt and the window shown over its layer.
  engine::Routine Open();
  // Under the busy overlay: the window hidden and the game saved.
  engine::Routine Close();
  // The list rebuilt from the current favours, its first character shown, the strip at 0.
  void Change();
  // The strip's pictures and marks, and its scroll buttons.
  void RefAvatar();
  // Shows the character at that position of figureTable; a role without a table row is ignored.
  void Select(int index);
  void SelectAvatar(int index) { Select(avatarsOffset + index); }
  void OffsetLeft();
  void OffsetRight();
  // The shown partner joins or leaves the exploring team, or the team-full toast.
  void Organize();
  // A slot icon of that equipment type (0 does nothing): the worn piece's popup with "替换" and
  // the take button, or the picker of that type at once for an empty slot.
  void OpenEquipInfo(int index);
  // The gift picker, or the toast when every gift stack is of quality 6; true when it opens.
  bool OpenGiveWindow();
  void OpenTip();
  void CloseTip();
  // Each chosen gift's first stack given whole to the shown partner, removed, and the game saved.
  engine::Routine GivePartner(std::vector<int> input);
  // The shown character's slot nowSelectType emptied into the protagonist's equipment list.
  engine::Routine TakeOffEquip();
  // The entry at that position of the equipment list put on the shown character; it leaves the
  // list only when the slot took it.
  engine::Routine WearEquip(int input);

  // The three talent cards from the protagonist's active talents.
  void RefTalent();
  // Talent ids to their rows; an id without a row is skipped.
  static std::vector<Data::TalentData::Table> D2CovDT2(const std::vector<int>& input);
  // "{name} 增加 10%" per pair, joined by ",".
  static std::string AttrAppend(const engine::OrderedMap<Battle::BattleAttr, double>& input);

 private:
  // The shown character's slots: the protagonist's or the partner's.
  Data::EquipClass& ShownSlots() const;
  void ShowAttributes(int id);
  void ShowSlots(const Data::EquipClass& slots);
  void CloseEquipPickers();
};

}  // namespace UI
