/*
 * Builds the window that shows a fighter's portrait, attributes, buffs and food. A table pairs
 * each attribute with the window field for its value label, and one loop turns the table into a
 * two-column grid. The two scroll columns start empty, and the row template for buff cards is
 * registered before the window is made. At the end the window and the battle manager are linked to
 * each other, and the window is hidden together with its layer.
 */
#include "game/scene/UnitInfoWindowBuilder.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LayoutGroup.h"
#include "game/battle/Base.h"
#include "game/battle/BuffCard.h"
#include "game/scene/UiParts.h"

namespace {

constexpr float kW = 900;
constexpr float kRowW = 820;

// Makes one buff row with its icon, name and round labels, all blank. The row is as wide as the
// columns it is made for.
engine::GameObject& BuffRow(engine::GameObject& parent) {
  engine::GameObject& root = parent.AddChild("BuffCard");
  root.SetRect(0, 0, kRowW, 60);
  auto& card = root.AddComponent<UI::BuffCard>();
  card.background = &root.AddComponent<engine::Image>();
  card.background->color = UiParts::kPanel;
  // The row takes no presses itself, so they reach what lies behind it.
  card.background->raycastTarget = false;
  auto& mark = UiParts::Picture(root, "buffIcon", "", {8, 15, 30, 30}, {0.8f, 0.15f, 0.15f, 1});
  // The icon is hidden at first, but its 50 wide space on the left stays reserved, as the name has
  // a fixed position.
  mark.Owner().SetActive(false);
  card.buffIcon = &mark;
  card.buffName = &UiParts::Label(root, "buffName", "", {50, 0, 600, 60}, 30);
  card.buffName->align = engine::TextAlign::Left;
  card.round = &UiParts::Label(root, "round", "", {660, 0, 150, 60}, 30);
  return root;
}

}  // namespace

void UnitInfoWindowBuilder::RegisterTemplates() {
  if (engine::Assets::HasCurrent()) engine::Assets::Current().RegisterTemplate("BuffCard", BuffRow);
}

UI::UnitInfoWindow& UnitInfoWindowBuilder::Build(engine::GameObject& canvas, Battle::BattleManager& battle) {
  // Repeated on each Build, so the row template is there even if nobody called RegisterTemplates
  // before. Without installed assets it is skipped.
  RegisterTemplates();
  auto& window = UiParts::LayeredWindow<UI::UnitInfoWindow>(canvas, "UnitInfoWindow", {90, 260, kW, 1400});
  engine::GameObject& panel = window.Owner();
  window.unitIcon = &UiParts::Picture(panel, "unitIcon", "", {40, 40, 200, 200}, {1, 1, 1, 1});
  window.unitName = &UiParts::Label(panel, "unitName", "", {260, 40, 600, 80}, 48);

  using A = Battle::BattleAttr;
  // The second half of a pair is the address of a window field, so the loop can store the new
  // label straight into it. Table order decides the place on screen. A new attribute needs its own
  // field, a pair here and a larger array size.
  const std::array<std::pair<A, engine::Ref<engine::TextLabel>*>, 13> values{{{A::HP, &window.hpText},
                                                                              {A::AP, &window.apText},
                                                                              {A::DF, &window.dfText},
                                                                              {A::SP, &window.spText},
                                                                              {A::SS, &window.ssText},
                                                                              {A::TH, &window.thText},
                                                                              {A::CV, &window.cvText},
                                                                              {A::CC, &window.ccText},
                                                                              {A::BD, &window.bdText},
                                                                              {A::BS, &window.bsText},
                                                                              {A::CE, &window.ceText},
                                                                              {A::PD, &window.pdText},
                                                                              {A::SI, &window.siText}}};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto& [attr, label] = values[i];
    // Even entries go left, odd ones right, and each pair shares a row. CE is entry 10: x = 40, y
    // = 260 + 56 * 5 = 540. The last, SI at 12, ends at 596 + 50 = 646, just above the buff list
    // at 660; two more entries would run into it.
    const float x = 40 + 420 * static_cast<float>(i % 2);
    const float y = 260 + 56 * static_cast<float>(i / 2);
    // Find may return null; the lower-case attribute name is then shown as the caption.
    const std::string* caption = Battle::Base::AttrCopyName.Find(attr);
    std::string field(EnumGroup::NameOf(attr));
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : field) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The objects are named after the attribute, so HP gives "hpName" for the caption and "hpText"
    // for the value, like the window's fields.
    UiParts::Label(panel, field + "Name", caption ? *caption : field, {x, y, 200, 50}, 30);
    *label = &UiParts::Label(panel, field + "Text", "", {x + 200, y, 200, 50}, 30);
  }

  // The buff list ends at 980, the food list runs from 1000 to 1240 and the close button starts at
  // 1270. Enlarging one means moving those below it.
  window.buffList = &UiParts::ScrollColumn(panel, "buffScrollRect", "buffList", {40, 660, kRowW, 320}, 6);
  window.foodList = &UiParts::ScrollColumn(panel, "foodScrollRect", "foodList", {40, 1000, kRowW, 240}, 6);
  window.equipList = &panel.AddChild("equipList");
  // Created so that the window's field is set, but left inactive.
  window.equipList->SetActive(false);
  engine::Button& close = UiParts::CaptionedButton(panel, "closeBtn", "关闭", {300, 1270, 300, 100});
  // The window is a component of the panel that holds this button, so the reference lasts as long
  // as the button does.
  close.AddListener([&window] { window.Close(); });
  window.battleManager = &battle;
  // The link goes both ways: the manager can reach the window and the window can reach the
  // manager. A second Build with the same manager would redirect it to the newer window.
  battle.unitInfoWindow = &window;
  // Needs the layer that LayeredWindow stored in the window.
  UiParts::StartHiddenWithLayer(window);
  return window;
}
