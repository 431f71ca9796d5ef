/*
 * Builds the talent screen and the talent card it is made of. A card's index ties the parts
 * together: card i is stored at position i and its press passes i to the controller, so the cards
 * must be added in order. The controller does the marking, redrawing and confirming; the buttons
 * here just forward to it.
 */
#include "game/scene/StartMangerBuilder.h"

#include <fmt/format.h>

#include "game/flow/GameManager.h"
#include "game/scene/UiParts.h"

namespace {

constexpr engine::Color kCard{0.22f, 0.2f, 0.3f, 1};
constexpr engine::Color kTier{0.35f, 0.3f, 0.45f, 1};
constexpr engine::Color kMark{0.2f, 0.8f, 0.3f, 1};

}  // namespace

// The inner parts are placed from the card's size, so one function serves small and large cards.
// The caller gives `click` its handler.
StartCard& StartMangerBuilder::Card(engine::GameObject& parent, const std::string& name, engine::Rect rect) {
  engine::GameObject& o = parent.AddChild(name);
  o.SetRect(rect.x, rect.y, rect.w, rect.h);
  o.AddComponent<engine::Image>().color = kCard;
  auto& card = o.AddComponent<StartCard>();
  engine::GameObject& tier = o.AddChild("image");
  tier.SetRect(16, 16, 100, 100);
  card.image = &tier.AddComponent<engine::Image>();
  card.image->missingColor = kTier;
  card.image->raycastTarget = false;
  // The name ends before the check mark: on a card 480 wide it spans 130 to 390 and the mark
  // starts at 400.
  card.nameText = &UiParts::Label(o, "nameText", "", {130, 16, rect.w - 220, 70}, 40);
  card.descText = &UiParts::Label(o, "descText", "", {20, 126, rect.w - 40, rect.h - 140}, 28);
  engine::GameObject& mark = o.AddChild("imageisActive");
  mark.SetRect(rect.w - 80, 16, 60, 60);
  auto& check = mark.AddComponent<engine::Image>();
  check.color = kMark;
  check.raycastTarget = false;
  mark.SetActive(false);
  card.imageisActive = &mark;
  card.click = &o.AddComponent<engine::Button>();
  return card;
}

StartManger& StartMangerBuilder::Build(engine::GameObject& canvas, GameManager& gm) {
  auto& window = UiParts::LayeredWindow<StartManger>(canvas, "StartManger", {0, 0, 1080, 1920});
  engine::GameObject& panel = window.Owner();
  window.selectCount = &UiParts::Label(panel, "selectCount", StartManger::SelectCountText(0), {40, 60, 1000, 100}, 48);
  for (int i = 0; i < static_cast<int>(GameManager::TalentCardCount); ++i) {
    // Two columns, filled row by row: card 3 has column 1 and row 1, so it lies at x = 40 + 520 =
    // 560 and y = 190 + 275 = 465.
    const engine::Rect at{40.0f + 520.0f * static_cast<float>(i % 2), 190.0f + 275.0f * static_cast<float>(i / 2), 480, 255};
    StartCard& card = Card(panel, fmt::format("card{}", i), at);
    card.click->AddListener([&gm, i] { gm.SetTalent(i); });
    window.cards.emplace_back(&card);
  }
  // Tiers count from 1 but the list from 0, so the picture of tier 3 is at index 2.
  for (int tier = 1; tier <= 5; ++tier)
    window.cardsRank.push_back(UiParts::Look(fmt::format("UI/Talent/{0}", tier)));
  UiParts::CaptionedButton(panel, "refTalentBtn", "重新抽取", {40, 1640, 300, 120}).AddListener([&gm] {
    gm.OpenRefTalentAD();
  });
  UiParts::CaptionedButton(panel, "closeBtn", "返回", {390, 1640, 300, 120}).AddListener([&window, &gm] {
    window.Close();
    gm.CloseTalent();
  });
  UiParts::CaptionedButton(panel, "confirmBtn", "确定", {740, 1640, 300, 120}).AddListener([&gm] { gm.EndTalent(); });
  UiParts::StartHiddenWithLayer(window);
  return window;
}
