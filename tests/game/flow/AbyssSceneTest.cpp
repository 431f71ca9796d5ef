/*
 * Checks the expedition's screen, its level picker and its windows in the built game scene. The
 * tests look objects up by their path from the scene root, compare them with the fields of the
 * components, and press buttons through Click as a player would. Stacking is tested by the order
 * of the canvas's children, and whether a window is open by its canvas group. The last tests
 * follow the ways home, from the bottom button, the back button and the settings window to the
 * result window.
 */
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "game/abyss/Abyss.h"
#include "game/abyss/AbyssBackWindow.h"
#include "game/abyss/AbyssEndWindow.h"
#include "game/abyss/AbyssMsgCard.h"
#include "game/abyss/AbyssSelectButton.h"
#include "game/abyss/AbyssSpecialSelectButton.h"
#include "game/abyss/AbyssSpecialWindow.h"
#include "game/abyss/LevelCard.h"
#include "game/abyss/TownAbyss.h"
#include "game/story/AbyssFsmManager.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/UIManager.h"
#include "tests/game/flow/GameSceneTest.h"

namespace {

// The helpers other than Position and TakesInput use what Find returns unchecked, so their paths
// must name existing objects with the wanted component.
class AbyssSceneTest : public GameSceneTest {
 protected:
  engine::GameObject* Find(const std::string& path) { return e.GetScene().Find(path); }
  // Gives the index among the canvas's direct children; the tests take a higher index as lying
  // further in front. A missing name is reported as a failure and yields 0, because a function
  // that returns a value cannot use FAIL.
  std::size_t Position(const std::string& name) {
    engine::GameObject& canvas = *Find("Canvas");
    for (std::size_t i = 0; i < canvas.ChildCount(); ++i)
      if (canvas.Child(i)->Name() == name) return i;
    ADD_FAILURE() << name << " is not on the canvas";
    return 0;
  }
  UIManager& Ui() { return *Find("GameManager")->GetComponent<UIManager>(); }
  std::size_t Listeners(const std::string& path) { return Find(path)->GetComponent<engine::Button>()->ListenerCount(); }
  const std::string& Text(const std::string& path) { return Find(path)->GetComponent<engine::TextLabel>()->text; }
  // True only for an object that is active together with its parents and whose canvas group blocks
  // raycasts. An object without a group counts as taking no input, so being active is not enough
  // for a window to count as open.
  bool TakesInput(const std::string& path) {
    engine::GameObject* o = Find(path);
    const auto* group = o->GetComponent<engine::CanvasGroup>();
    return o->ActiveInHierarchy() && group && group->blocksRaycasts;
  }
};

TEST_F(AbyssSceneTest, TheExpeditionsObjectsCarryTheNamesOfTheirFields) {
  const std::vector<std::string> paths{
      "Canvas/Abyss/backgroundImage",        "Canvas/Abyss/levelText",
      "Canvas/Abyss/levelName",              "Canvas/Abyss/depthText",
      "Canvas/Abyss/moneyText",              "Canvas/Abyss/energyText",
      "Canvas/Abyss/goPowerText",            "Canvas/Abyss/back",
      "Canvas/Abyss/nextLevel",              "Canvas/Abyss/next",
      "Canvas/Abyss/buttonGroup/bottomBtnLeft", "Canvas/Abyss/buttonGroup/bottomBtnCenter",
      "Canvas/Abyss/buttonGroup/bottomBtnRight", "Canvas/Abyss/speedBtn/battleSpeedUp",
      "Canvas/Abyss/FsmList",                "Canvas/Abyss/msgScroll/msgList",
      "Canvas/TownAbyss/depthText",          "Canvas/TownAbyss/depthScrollbar",
      "Canvas/TownAbyss/abyssLevelScroll/abyssLevelContent", "Canvas/TownAbyssOverLayer",
      "Canvas/AbyssSpecialWindow/infoText",  "Canvas/AbyssSpecialWindow/buttonGroup",
      "Canvas/CvAndDeadAbyssSpecialWindow/infoText", "Canvas/CvAndDeadAbyssSpecialWindow/buttonGroup",
  };
  // An expectation rather than an assertion, so one run names every missing path.
  for (const std::string& path : paths) EXPECT_NE(Find(path), nullptr) << path;

  UI::Abyss& abyss = *Ui().abyssManager;
  // The fields are compared by address: a second object of the same kind would not do, it has to
  // be the one in the scene.
  EXPECT_EQ(abyss.uiManager.Get(), &Ui());
  EXPECT_EQ(abyss.audioManager.Get(), gm->audioManager.Get());
  EXPECT_EQ(abyss.loadDataWindow.Get(), gm->loadDataWindow.Get());
  // Two fields, one object: both must lead to the message list.
  EXPECT_EQ(abyss.msgRect.Get(), abyss.msgList.Get());
  EXPECT_EQ(&abyss.abyssSpecialWindow->Owner(), Find("Canvas/AbyssSpecialWindow"));
  EXPECT_EQ(&abyss.cvAndDeadAbyssSpecialWindow->Owner(), Find("Canvas/CvAndDeadAbyssSpecialWindow"));
  EXPECT_EQ(&abyss.abyssEndWindow->Owner(), Find("Canvas/AbyssEndWindow"));
  EXPECT_EQ(&abyss.abyssBackWindow->Owner(), Find("Canvas/AbyssBackWindow"));
  EXPECT_EQ(&gm->townAbyss->Owner(), Find("Canvas/TownAbyss"));
  EXPECT_NE(Find("Canvas/TownAbyss/depthScrollbar")->GetComponent<engine::Slider>(), nullptr);
  EXPECT_NE(Find("Canvas/TownAbyss/abyssLevelScroll")->GetComponent<engine::ScrollView>(), nullptr);
  EXPECT_EQ(Find("Canvas/Abyss/buttonGroup/bottomBtnCenter/Text")->GetComponent<engine::TextLabel>()->text, "继续探索");
  EXPECT_EQ(Find("Canvas/Abyss/nextLevel/Text")->GetComponent<engine::TextLabel>()->text, "继续深入");
  EXPECT_EQ(Find("Canvas/Abyss/next/Text")->GetComponent<engine::TextLabel>()->text, "继续");
}

TEST_F(AbyssSceneTest, TheContinueNextLevelSpeedAndWayHomeButtonsAreBoundInTheScene) {
  // The exact count matters: 0 means the button does nothing, 2 that a press would run its action
  // twice.
  EXPECT_EQ(Listeners("Canvas/Abyss/next"), 1u);
  EXPECT_EQ(Listeners("Canvas/Abyss/nextLevel"), 1u);
  EXPECT_EQ(Listeners("Canvas/Abyss/speedBtn"), 1u);
  EXPECT_EQ(Listeners("Canvas/TownManager/mapButton/深渊"), 1u);
  // The ways home bind these; the stories bind the other two bottom buttons.
  EXPECT_EQ(Listeners("Canvas/Abyss/back"), 1u);
  EXPECT_EQ(Listeners("Canvas/Abyss/buttonGroup/bottomBtnLeft"), 1u);
  EXPECT_EQ(Listeners("Canvas/Abyss/buttonGroup/bottomBtnCenter"), 0u);
  EXPECT_EQ(Listeners("Canvas/Abyss/buttonGroup/bottomBtnRight"), 0u);

  UI::Abyss& abyss = *Ui().abyssManager;
  // Two presses, so that both directions of the switch are seen: the marker comes on with the
  // first and goes off with the second.
  Find("Canvas/Abyss/speedBtn")->GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(abyss.battleSpeedUp->ActiveSelf());
  Find("Canvas/Abyss/speedBtn")->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(abyss.battleSpeedUp->ActiveSelf());
  int parked = 0;
  abyss.NextEvent = [&parked] { ++parked; };
  Find("Canvas/Abyss/next")->GetComponent<engine::Button>()->Click();
  // Set anew before the second press, so the count does not depend on whether the first press used
  // the callback up. Each button must add one, which makes 2.
  abyss.NextEvent = [&parked] { ++parked; };
  Find("Canvas/Abyss/nextLevel")->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(parked, 2);
}

TEST_F(AbyssSceneTest, ThePickerLiesOverTheTownAndTheOptionWindowsOverTheScreen) {
  EXPECT_LT(Position("TownManager"), Position("TownAbyssOverLayer"));
  // The layer has to sit directly below its window. Anything between the two would lie above the
  // layer and escape it.
  EXPECT_EQ(Position("TownAbyssOverLayer") + 1, Position("TownAbyss"));
  EXPECT_LT(Position("Abyss"), Position("AbyssSpecialWindowOverLayer"));
  EXPECT_EQ(Position("AbyssSpecialWindowOverLayer") + 1, Position("AbyssSpecialWindow"));
  EXPECT_EQ(Position("CvAndDeadAbyssSpecialWindowOverLayer") + 1, Position("CvAndDeadAbyssSpecialWindow"));
  // Of the two option windows, this order puts the second one in front when both are shown.
  EXPECT_LT(Position("AbyssSpecialWindow"), Position("CvAndDeadAbyssSpecialWindow"));
}

TEST_F(AbyssSceneTest, TheTemplatesMadeAtRunTimeCarryTheirComponents) {
  engine::GameObject& parent = Find("Canvas")->AddChild("made");
  // Makes one template by its path under the shared parent and returns the new object, so each
  // check can go straight to its component.
  auto make = [&parent](const char* path) -> engine::GameObject& {
    return engine::Assets::Current().Instantiate(path, parent);
  };
  auto* level = make("LevelCard").GetComponent<UI::LevelCard>();
  // Asserted, as the following lines read through the pointer and would crash on null.
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->levelText && level->levelName && level->depthText && level->next && level->background);
  ASSERT_TRUE(level->lockTransform);
  // The lock is present on a fresh card but starts hidden.
  EXPECT_FALSE(level->lockTransform->ActiveSelf());
  auto* chat = make("AbyssChatButton").GetComponent<UI::AbyssSelectButton>();
  ASSERT_NE(chat, nullptr);
  EXPECT_TRUE(chat->buttonInfoText && chat->selfBtn);
  auto* special = make("AbyssSpecialButton").GetComponent<UI::AbyssSpecialSelectButton>();
  ASSERT_NE(special, nullptr);
  EXPECT_TRUE(special->buttonInfoText && special->selfBtn);
  EXPECT_NE(make("AbyssFsmPf").GetComponent<AbyssFsmManager>(), nullptr);
  EXPECT_NE(make("ItemIcon").GetComponent<ItemIcon>(), nullptr);
  auto* card = make("TownCardC").GetComponent<UI::AbyssMsgCard>();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->talkText && card->buttonGroup && card->iconGroup && card->talkerText);
}

TEST_F(AbyssSceneTest, ALogCardIsAsTallAsItsMessageAndTheNewestLiesOnTop) {
  UI::Abyss& abyss = *Ui().abyssManager;
  // The screen is switched on first, so that the cards are laid out as part of an active object
  // when the frames run.
  abyss.Owner().SetActive(true);
  abyss.PushNewMsg("短");
  abyss.PushNewMsg("第一段很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长\n第二段\n第三段");
  // The sizes are read after two frames rather than straight after the push, which leaves the
  // layout time to run.
  e.GetLoop().RunFrames(2);
  // The children keep the order of the pushes, so the older, short message is child 0 and the
  // newer, long one child 1.
  engine::GameObject& shortCard = *abyss.msgList->Child(0);
  engine::GameObject& longCard = *abyss.msgList->Child(1);
  const float shortText = shortCard.FindChild("talkText")->size.y;
  const float longText = longCard.FindChild("talkText")->size.y;
  EXPECT_FLOAT_EQ(shortText, 60);  // a line keeps the card's least height
  // 71 characters wrap to three lines of the 1000-pixel card at 32 pixels, then two more lines.
  EXPECT_GE(longText, 5 * 32.f);
  // The card must grow with its text, or a long message would spill over its neighbour.
  EXPECT_GE(longCard.size.y, longText);
  // The newer card has the smaller y, which is nearer the top, although it comes later among the
  // children.
  EXPECT_LT(longCard.WorldRect().y, shortCard.WorldRect().y);
}


TEST_F(AbyssSceneTest, TheWaysHomeWindowsLieOverTheScreenAndUnderTheItemPopups) {
  for (const char* path :
       {"Canvas/AbyssEndWindow/background", "Canvas/AbyssEndWindow/levelText", "Canvas/AbyssEndWindow/levelName",
        "Canvas/AbyssEndWindow/depthText", "Canvas/AbyssEndWindow/goPowerText", "Canvas/AbyssEndWindow/desc",
        "Canvas/AbyssEndWindow/noHaveMsg", "Canvas/AbyssEndWindow/itemScroll/itemList",
        "Canvas/AbyssEndWindow/recoverBtn", "Canvas/AbyssEndWindow/backTownBtn", "Canvas/AbyssBackWindow/confirmBtn",
        "Canvas/AbyssBackWindow/cancelBtn", "Canvas/Abyss/settingBtn"})
    EXPECT_NE(Find(path), nullptr) << path;
  UI::Abyss& abyss = *Ui().abyssManager;
  EXPECT_EQ(&abyss.abyssEndWindow->Owner(), Find("Canvas/AbyssEndWindow"));
  // The list the window fills must be the one inside the scroll view, or the cards would be made
  // where nobody sees them.
  EXPECT_EQ(abyss.abyssEndWindow->itemList.Get(), Find("Canvas/AbyssEndWindow/itemScroll/itemList"));
  EXPECT_NE(Find("Canvas/AbyssEndWindow/itemScroll")->GetComponent<engine::ScrollView>(), nullptr);
  EXPECT_EQ(abyss.abyssEndWindow->uiManager.Get(), &Ui());
  EXPECT_EQ(Text("Canvas/AbyssEndWindow/backTownBtn/Text"), "返回小镇");
  EXPECT_EQ(Text("Canvas/AbyssBackWindow/infoText"), "强制返回会随机丢失一部分品质较低的物品，确定要返回小镇吗？");
  EXPECT_EQ(Text("Canvas/AbyssBackWindow/confirmBtn/Text"), "确定");
  EXPECT_EQ(Text("Canvas/AbyssBackWindow/cancelBtn/Text"), "取消");
  for (const char* name : {"AbyssEndWindow", "AbyssBackWindow"}) {
    // Together these checks fix the order from back to front: the screen, the window's layer, the
    // window, then the item popup's layer. An item popup opened from a result card therefore lies
    // above the window.
    EXPECT_LT(Position("Abyss"), Position(std::string(name) + "OverLayer")) << name;
    EXPECT_EQ(Position(std::string(name) + "OverLayer") + 1, Position(name)) << name;
    EXPECT_LT(Position(name), Position("ItemInfoWindowOverLayer")) << name;
    // Both windows start switched off, so neither covers the screen before a way home is taken.
    EXPECT_FALSE(Find(std::string("Canvas/") + name)->ActiveSelf()) << name;
  }
}

TEST_F(AbyssSceneTest, TheBackAndSettingsButtonsAskBeforeTheForcedReturn) {
  UI::Abyss& abyss = *Ui().abyssManager;
  // A start value of 1 tells the two answers apart: cancelling must leave it at 1, confirming must
  // turn it into -5.
  abyss._backStatus = 1;
  Find("Canvas/Abyss/back")->GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(TakesInput("Canvas/AbyssBackWindow"));
  Find("Canvas/AbyssBackWindow/cancelBtn")->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(TakesInput("Canvas/AbyssBackWindow"));
  EXPECT_EQ(abyss._backStatus, 1);

  // The second route to the same question. The settings window has to close as the question opens,
  // otherwise two windows would take input at once.
  Find("Canvas/Abyss/settingBtn")->GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(TakesInput("Canvas/SettingWindow"));
  Find("Canvas/SettingWindow/mandatoryBackBtn")->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(TakesInput("Canvas/SettingWindow"));
  EXPECT_TRUE(TakesInput("Canvas/AbyssBackWindow"));
  // Only this press carries out the return: it closes the question, changes the status and opens
  // the result window with the text for a forced return.
  Find("Canvas/AbyssBackWindow/confirmBtn")->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(TakesInput("Canvas/AbyssBackWindow"));
  EXPECT_EQ(abyss._backStatus, -5);
  EXPECT_TRUE(TakesInput("Canvas/AbyssEndWindow"));
  EXPECT_EQ(abyss.abyssEndWindow->desc->text, "前方的区域太过危险，先返回小镇了");
}

TEST_F(AbyssSceneTest, TheReturnToTownButtonTakesThePlainWayHome) {
  UI::Abyss& abyss = *Ui().abyssManager;
  abyss._backStatus = 1;
  abyss._abyssBackpackItem = {{3001, 1}};
  // The row has the same id as the backpack entry, so a lookup of item 3001 on the way home finds
  // a name and an icon.
  Sys::JsReader::ItemTables.Set(3001, {"物", "", 1, "i", 0});
  Find("Canvas/Abyss/buttonGroup/bottomBtnLeft")->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(abyss._backStatus, -5);
  // Nothing is lost on this way, although the backpack holds an item. The forced return is the one
  // whose question warns of losses.
  EXPECT_TRUE(abyss._itemDropList.empty());
  EXPECT_TRUE(TakesInput("Canvas/AbyssEndWindow"));
}

TEST_F(AbyssSceneTest, TheStartUpLeavesTheResultWindowWithoutCards) {
  engine::GameObject& list = *Ui().abyssManager->abyssEndWindow->itemList;
  // A card is put in by hand before the start-up runs, so the count of 0 at the end shows that the
  // list was cleared and not merely never filled.
  engine::Assets::Current().Instantiate("BackpackCard", list);
  For(6000);
  EXPECT_EQ(list.ChildCount(), 0u);
}

}  // namespace
