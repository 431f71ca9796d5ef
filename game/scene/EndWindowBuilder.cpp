/*
 * Builds the full-screen ending window and supplies the template for the achievement cards listed
 * in it. Build registers the template, creates pictures, texts and buttons, and stores in the
 * window those parts that change later. The buttons call the window's own methods, and the window
 * reaches the rest of the game through its gameManager reference.
 */
#include "game/scene/EndWindowBuilder.h"

#include "engine/assets/Assets.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "game/flow/GameManager.h"
#include "game/scene/UiParts.h"
#include "game/ui/AchievementCard.h"

namespace {

constexpr engine::Color kEndBack{0.05f, 0.05f, 0.09f, 1};
constexpr engine::Color kTitle{0.75f, 0.6f, 0.3f, 1};
constexpr engine::Color kCard{0.22f, 0.2f, 0.3f, 1};
constexpr engine::Color kMark{0.95f, 0.8f, 0.3f, 1};

}  // namespace

// Serves as the template's factory, so its signature must fit RegisterTemplate. Texts start empty
// and the component's references are set here, so whoever makes a card only has to fill it in.
engine::GameObject& EndWindowBuilder::BuildAchievementCard(engine::GameObject& parent) {
  engine::GameObject& card = parent.AddChild(UI::AchievementCard::Template);
  card.SetRect(0, 0, 900, 70);
  card.AddComponent<engine::Image>().color = kCard;
  auto& component = card.AddComponent<UI::AchievementCard>();
  component.nameText = &UiParts::Label(card, "nameText", "", {20, 0, 760, 70}, 34);
  component.nameText->align = engine::TextAlign::Left;
  component.success = &UiParts::Picture(card, "success", "UI/Ach/success", {820, 10, 50, 50}, kMark).Owner();
  return card;
}

UI::EndWindow& EndWindowBuilder::Build(engine::GameObject& canvas, GameManager& gm) {
  // Registers only when an asset store is current and does not know the card yet, so building the
  // window again does not register it twice. With no store, the window is still built, but the
  // template is not registered.
  if (engine::Assets::HasCurrent() && !engine::Assets::Current().HasTemplate(UI::AchievementCard::Template))
    engine::Assets::Current().RegisterTemplate(UI::AchievementCard::Template, BuildAchievementCard);
  auto& window = UiParts::LayeredWindow<UI::EndWindow>(canvas, "EndWindow", {0, 0, 1080, 1920});
  engine::GameObject& panel = window.Owner();
  window.background = &UiParts::Picture(panel, "background", "", {0, 0, 1080, 1920}, kEndBack);
  window.title = &UiParts::Picture(panel, "title", "", {140, 120, 800, 200}, kTitle);
  window.desc = &UiParts::Label(panel, "desc", "", {90, 360, 900, 520}, 38);
  window.desc->align = engine::TextAlign::TopLeft;
  UiParts::Label(panel, "goPowerName", "本轮回归之力", {90, 910, 450, 80}, 40);
  window.goPower = &UiParts::Label(panel, "goPower", "0", {540, 910, 450, 80}, 48);
  UiParts::Label(panel, "achName", "本轮获得的成就", {90, 1010, 900, 70}, 36);
  auto& list = panel.AddChild("AchList");
  list.SetRect(90, 1090, 900, 460);
  auto& layout = list.AddComponent<engine::LayoutGroup>();
  // At the card's own height of 70 and a gap of 10, five stacked cards take 390 of the list's 460,
  // while six would need 470.
  layout.spacing = 10;
  window.AchList = &list;
  window.recoverBtn = &UiParts::CaptionedButton(panel, "recoverBtn", "看广告双倍回归之力", {90, 1620, 430, 130});
  window.recoverBtn->AddListener([&window] { window.OpenGetDoubleGoPowerAD(); });
  // Unlike recoverBtn, this button is not kept in the window; its listener is all that is needed.
  UiParts::CaptionedButton(panel, "enterBtn", "确定", {560, 1620, 430, 130}).AddListener([&window] { window.Enter(); });
  window.gameManager = &gm;
  UiParts::StartHiddenWithLayer(window);
  return window;
}
