/*
 * Makes four card prefabs in code and registers each under the Template constant of its component
 * class. The two story cards share a panel and a set of common parts, the log card relies on
 * nested layout groups, and the map portrait is a bare picture. Each function adds its component
 * to the root and points the component's fields at the new children, leaving texts and portraits
 * blank.
 */
#include "game/scene/TownCardsBuilder.h"

#include "engine/assets/Assets.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Slider.h"
#include "game/scene/UiParts.h"
#include "game/ui/BuildCard.h"
#include "game/ui/ChartCard.h"
#include "game/ui/TownCard.h"
#include "game/ui/TownMapButtonAvatar.h"

namespace {

constexpr float kCardW = 900;
constexpr engine::Color kDot{0.9f, 0.25f, 0.2f, 1};
constexpr engine::Color kFavour{0.95f, 0.45f, 0.6f, 1};

// The shared base of both story cards: fixed width, with the height chosen by the caller.
engine::GameObject& CardPanel(engine::GameObject& parent, const char* name, float height) {
  engine::GameObject& root = parent.AddChild(name);
  root.SetRect(0, 0, kCardW, height);
  root.AddComponent<engine::Image>().color = UiParts::kPanel;
  return root;
}

// The title, the line, the tap button and the unread dot every story card has, right of `left`;
// the texts stop short of the button.
template <class Card>
void StoryParts(engine::GameObject& root, Card& card, float left) {
  // With `left` 30 the width is 660, with 200 it is 490; both end at 690, 20 short of the button
  // at 710. Changing the button's place means changing the 210 here too.
  const float width = kCardW - 210 - left;
  card.nameText = &UiParts::Label(root, "nameText", "", {left, 10, width, 50}, 38);
  auto& info = UiParts::Label(root, "infoText", "", {left, 60, width, 80}, 28);
  info.align = engine::TextAlign::TopLeft;
  card.infoText = &info;
  card.button = &UiParts::CaptionedButton(root, "button", "前往", {kCardW - 190, 35, 170, 80});
  // Placed after the button because the two overlap slightly at its top right corner; the later
  // sibling lies above. The card keeps the dot's object rather than its picture, so it can be
  // switched on and off whole.
  card.noReadPoint = &UiParts::Picture(root, "noReadPoint", "UI/Town/point", {kCardW - 40, 10, 30, 30}, kDot).Owner();
}

engine::GameObject& BuildCardTemplate(engine::GameObject& parent) {
  engine::GameObject& root = CardPanel(parent, BuildCard::Template, 150);
  // The component has to exist before StoryParts, which writes its fields.
  StoryParts(root, root.AddComponent<BuildCard>(), 30);
  return root;
}

engine::GameObject& ChartCardTemplate(engine::GameObject& parent) {
  engine::GameObject& root = CardPanel(parent, ChartCard::Template, 190);
  auto& card = root.AddComponent<ChartCard>();
  // The portrait ends at 175, so the texts starting at 200 clear it.
  card.figureImage = &UiParts::Picture(root, "figureImage", "", {15, 15, 160, 160}, {1, 1, 1, 1});
  StoryParts(root, card, 200);
  engine::GameObject& bar = root.AddChild("slider");
  // Sits below the info line, which ends at 140, and stops at 560, just before the favour text at
  // 570.
  bar.SetRect(200, 150, 360, 20);
  bar.AddComponent<engine::Image>().color = kFavour;
  card.slider = &bar.AddComponent<engine::Slider>();
  card.faverText = &UiParts::Label(root, "faverText", "", {570, 140, 200, 40}, 26);
  return root;
}

engine::GameObject& TownCardTemplate(engine::GameObject& parent) {
  engine::GameObject& root = parent.AddChild(TownCard::Template);
  root.SetRect(0, 0, 1000, 140);
  // Lays the portrait and the text block side by side: 120 + 10 + 860 = 990, within the root's
  // 1000.
  auto& row = root.AddComponent<engine::LayoutGroup>();
  row.kind = engine::LayoutGroup::Kind::Horizontal;
  row.spacing = 10;
  // Keeps the children at the sizes given below instead of letting the row resize them.
  row.controlChildSize = false;
  auto& card = root.AddComponent<TownCard>();
  card.talkerImage = &UiParts::Picture(root, "talkerImage", "", {0, 0, 120, 120}, {1, 1, 1, 1});
  engine::GameObject& info = root.AddChild("infoGroup");
  info.SetRect(0, 0, 860, 140);
  card.infoGroup = &info.AddComponent<engine::LayoutGroup>();
  // The name and the message fill the block exactly: 36 + 4 + 100 = 140. A larger font or spacing
  // needs a taller card.
  card.infoGroup->spacing = 4;
  card.talkerText = &UiParts::Label(info, "talkerText", "", {0, 0, 860, 36}, 28);
  auto& talk = UiParts::Label(info, "talkText", "", {0, 0, 860, 100}, 30);
  talk.align = engine::TextAlign::TopLeft;
  card.talkText = &talk;
  return root;
}

engine::GameObject& AvatarTemplate(engine::GameObject& parent) {
  engine::GameObject& root = parent.AddChild(UI::TownMapButtonAvatar::Template);
  root.SetRect(0, 0, 64, 64);
  auto& image = root.AddComponent<engine::Image>();
  // Presses pass through the portrait to the map button it is shown on.
  image.raycastTarget = false;
  root.AddComponent<engine::CanvasGroup>();
  root.AddComponent<UI::TownMapButtonAvatar>().avatar = &image;
  return root;
}

}  // namespace

void TownCardsBuilder::RegisterTemplates() {
  // Without installed assets there is no registry to add to, so the call has no effect.
  if (!engine::Assets::HasCurrent()) return;
  auto& assets = engine::Assets::Current();
  assets.RegisterTemplate(BuildCard::Template, BuildCardTemplate);
  assets.RegisterTemplate(ChartCard::Template, ChartCardTemplate);
  assets.RegisterTemplate(TownCard::Template, TownCardTemplate);
  assets.RegisterTemplate(UI::TownMapButtonAvatar::Template, AvatarTemplate);
}
