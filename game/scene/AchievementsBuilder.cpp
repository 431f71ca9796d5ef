/*
 * Assembles the achievements and leaderboard windows and the cards that fill their lists. Build
 * registers the two card factories, then creates the windows and returns references to both; Wire
 * takes that result later and gives each window the busy overlay. The card builders serve both as
 * template factories and, for the leaderboard, as a direct way to make the player's own row.
 */
#include "game/scene/AchievementsBuilder.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "engine/widgets/Image.h"
#include "game/flow/GameManager.h"
#include "game/scene/UiParts.h"
#include "game/ui/LoadDataWindow.h"
#include "game/windows/AchCard.h"
#include "game/windows/RankCard.h"

namespace {

constexpr engine::Color kCard{0.22f, 0.2f, 0.3f, 1};
constexpr engine::Color kMark{0.95f, 0.8f, 0.3f, 1};
constexpr engine::Color kDigit{0.9f, 0.9f, 0.95f, 1};
constexpr engine::Color kOwnRow{0.3f, 0.26f, 0.4f, 1};

// Keeps a template already registered under the path, so calling Build again does not replace it.
// With no current assets it does nothing.
void Register(const char* path, engine::Assets::TemplateFactory factory) {
  if (engine::Assets::HasCurrent() && !engine::Assets::Current().HasTemplate(path))
    engine::Assets::Current().RegisterTemplate(path, std::move(factory));
}

engine::TextLabel& LeftLabel(engine::GameObject& parent, const char* name, engine::Rect rect, float size) {
  engine::TextLabel& label = UiParts::Label(parent, name, "", rect, size);
  label.align = engine::TextAlign::Left;
  return label;
}

UI::AchievementsWindow& BuildAchievements(engine::GameObject& canvas) {
  auto& window = UiParts::LayeredWindow<UI::AchievementsWindow>(canvas, "AchievementsWindow", {40, 160, 1000, 1600});
  engine::GameObject& root = window.Owner();
  UiParts::Label(root, "title", "成就", {40, 30, 400, 80}, 52);
  UiParts::Label(root, "pointCaption", "成就点数", {480, 30, 260, 80}, 40);
  window.pointCount = &UiParts::Label(root, "pointCount", "0", {740, 30, 220, 80}, 48);
  window.itemList = &UiParts::ScrollColumn(root, "scrollRect", "itemList", {30, 140, 940, 1280}, 16);
  UiParts::CaptionedButton(root, "closeBtn", "关闭", {360, 1450, 280, 110}).AddListener([&window] { window.Close(); });
  UiParts::StartHiddenWithLayer(window);
  return window;
}

UI::RankWindow& BuildRank(engine::GameObject& canvas, GameManager& gm) {
  auto& window = UiParts::LayeredWindow<UI::RankWindow>(canvas, "RankWindow", {40, 160, 1000, 1600});
  engine::GameObject& root = window.Owner();
  UiParts::Label(root, "title", "排行榜", {40, 30, 500, 80}, 52);
  window.rankList = &UiParts::ScrollColumn(root, "scrollRect", "rankList", {30, 140, 940, 1100}, 12);
  // The player's row is built directly with the template's function, so it has the same parts as
  // the listed cards and needs no registered template. It is then renamed, recoloured and moved
  // below the list, which ends at 140 + 1100 = 1240, while the row starts at 1270.
  engine::GameObject& own = AchievementsBuilder::BuildRankCard(root);
  own.SetName("meRank");
  own.SetRect(30, 1270, 940, 120);
  // Relies on BuildRankCard putting an Image on the card's root; without one this would
  // dereference null.
  own.GetComponent<engine::Image>()->color = kOwnRow;
  window.meRank = own.GetComponent<UI::RankCard>();
  UiParts::CaptionedButton(root, "closeBtn", "关闭", {360, 1450, 280, 110}).AddListener([&window] { window.Close(); });
  // The window keeps the manager's address, so the manager must outlive the window's use of it.
  window.gameManager = &gm;
  UiParts::StartHiddenWithLayer(window);
  return window;
}

}  // namespace

// Position 0, 0 is only a starting value for a card that goes into a list; the width of 940
// matches the scroll area in BuildAchievements.
engine::GameObject& AchievementsBuilder::BuildAchCard(engine::GameObject& parent) {
  engine::GameObject& card = parent.AddChild(UI::AchCard::Template);
  card.SetRect(0, 0, 940, 150);
  card.AddComponent<engine::Image>().color = kCard;
  auto& component = card.AddComponent<UI::AchCard>();
  component.nameText = &LeftLabel(card, "nameText", {20, 10, 640, 60}, 40);
  component.descText = &LeftLabel(card, "descText", {20, 75, 760, 60}, 30);
  component.pointText = &UiParts::Label(card, "pointText", "0", {680, 10, 140, 60}, 40);
  component.success = &UiParts::Picture(card, "success", "UI/Ach/success", {850, 45, 60, 60}, kMark).Owner();
  // The mark starts off, so a new card reads as not achieved until its object is activated.
  component.success->SetActive(false);
  return card;
}

engine::GameObject& AchievementsBuilder::BuildRankCard(engine::GameObject& parent) {
  engine::GameObject& card = parent.AddChild(UI::RankCard::Template);
  card.SetRect(0, 0, 940, 120);
  card.AddComponent<engine::Image>().color = kCard;
  auto& component = card.AddComponent<UI::RankCard>();
  // The digit group and rankNoUp fill the same rectangle (20, 10, 120 by 100), so only one should
  // be visible at a time. A new card shows the group. Its two digits split the width in halves of
  // 60, tens on the left, and have no sprite yet.
  engine::GameObject& group = card.AddChild("rankNumberGroup");
  group.SetRect(20, 10, 120, 100);
  component.rankNumberGroup = &group;
  component.rankNumberTen = &UiParts::Picture(group, "rankNumberTen", "", {0, 0, 60, 100}, kDigit);
  component.rankNumberOne = &UiParts::Picture(group, "rankNumberOne", "", {60, 0, 60, 100}, kDigit);
  component.rankNoUp = &UiParts::Picture(card, "rankNoUp", "UI/Number/NoUp", {20, 10, 120, 100}, kDigit);
  component.rankNoUp->Owner().SetActive(false);
  component.userName = &LeftLabel(card, "userName", {180, 0, 480, 120}, 40);
  component.pointCount = &UiParts::Label(card, "pointCount", "0", {680, 0, 240, 120}, 40);
  return card;
}

AchievementsBuilder::Windows AchievementsBuilder::Build(engine::GameObject& canvas, GameManager& gm) {
  Register(UI::AchCard::Template, BuildAchCard);
  Register(UI::RankCard::Template, BuildRankCard);
  // Braced initialisation runs left to right, so the achievements window is added to the canvas
  // before the leaderboard.
  return {BuildAchievements(canvas), BuildRank(canvas, gm)};
}

// Constness of the struct does not reach through its reference members, so the windows can be
// changed here. Call it after Build, once the overlay exists; this builder sets loadDataWindow
// nowhere else.
void AchievementsBuilder::Wire(const Windows& windows, UI::LoadDataWindow& busy) {
  windows.achievements.loadDataWindow = &busy;
  windows.rank.loadDataWindow = &busy;
}
