#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "game/abyss/Abyss.h"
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

class AbyssSceneTest : public GameSceneTest {
 protected:
  engine::GameObject* Find(const std::string& path) { return e.GetScene().Find(path); }
  std::size_t Position(const std::string& name) {
    engine::GameObject& canvas = *Find("Canvas");
    for (std::size_t i = 0; i < canvas.ChildCount(); ++i)
      if (canvas.Child(i)->Name() == name) return i;
    ADD_FAILURE() << name << " is not on the canvas";
    return 0;
  }
  UIManager& Ui() { return *Find("GameManager")->GetComponent<UIManager>(); }
  std::size_t Listeners(const std::string& path) { return Find(path)->GetComponent<engine::Button>()->ListenerCount(); }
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
  for (const std::string& path : paths) EXPECT_NE(Find(path), nullptr) << path;

  UI::Abyss& abyss = *Ui().abyssManager;
  EXPECT_EQ(abyss.uiManager.Get(), &Ui());
  EXPECT_EQ(abyss.audioManager.Get(), gm->audioManager.Get());
  EXPECT_EQ(abyss.loadDataWindow.Get(), gm->loadDataWindow.Get());
  EXPECT_EQ(abyss.msgRect.Get(), abyss.msgList.Get());
  EXPECT_EQ(&abyss.abyssSpecialWindow->Owner(), Find("Canvas/AbyssSpecialWindow"));
  EXPECT_EQ(&abyss.cvAndDeadAbyssSpecialWindow->Owner(), Find("Canvas/CvAndDeadAbyssSpecialWindow"));
  EXPECT_FALSE(abyss.abyssEndWindow);
  EXPECT_EQ(&gm->townAbyss->Owner(), Find("Canvas/TownAbyss"));
  EXPECT_NE(Find("Canvas/TownAbyss/depthScrollbar")->GetComponent<engine::Slider>(), nullptr);
  EXPECT_NE(Find("Canvas/TownAbyss/abyssLevelScroll")->GetComponent<engine::ScrollView>(), nullptr);
  EXPECT_EQ(Find("Canvas/Abyss/buttonGroup/bottomBtnCenter/Text")->GetComponent<engine::TextLabel>()->text, "继续探索");
  EXPECT_EQ(Find("Canvas/Abyss/nextLevel/Text")->GetComponent<engine::TextLabel>()->text, "继续深入");
  EXPECT_EQ(Find("Canvas/Abyss/next/Text")->GetComponent<engine::TextLabel>()->text, "继续");
}

TEST_F(AbyssSceneTest, OnlyTheContinueNextLevelAndSpeedButtonsAreBoundInTheScene) {
  EXPECT_EQ(Listeners("Canvas/Abyss/next"), 1u);
  EXPECT_EQ(Listeners("Canvas/Abyss/nextLevel"), 1u);
  EXPECT_EQ(Listeners("Canvas/Abyss/speedBtn"), 1u);
  EXPECT_EQ(Listeners("Canvas/TownManager/mapButton/深渊"), 1u);
  // The way home binds these; the stories bind the other two bottom buttons.
  EXPECT_EQ(Listeners("Canvas/Abyss/back"), 0u);
  EXPECT_EQ(Listeners("Canvas/Abyss/buttonGroup/bottomBtnLeft"), 0u);

  UI::Abyss& abyss = *Ui().abyssManager;
  Find("Canvas/Abyss/speedBtn")->GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(abyss.battleSpeedUp->ActiveSelf());
  Find("Canvas/Abyss/speedBtn")->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(abyss.battleSpeedUp->ActiveSelf());
  int parked = 0;
  abyss.NextEvent = [&parked] { ++parked; };
  Find("Canvas/Abyss/next")->GetComponent<engine::Button>()->Click();
  abyss.NextEvent = [&parked] { ++parked; };
  Find("Canvas/Abyss/nextLevel")->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(parked, 2);
}

TEST_F(AbyssSceneTest, ThePickerLiesOverTheTownAndTheOptionWindowsOverTheScreen) {
  EXPECT_LT(Position("TownManager"), Position("TownAbyssOverLayer"));
  EXPECT_EQ(Position("TownAbyssOverLayer") + 1, Position("TownAbyss"));
  EXPECT_LT(Position("Abyss"), Position("AbyssSpecialWindowOverLayer"));
  EXPECT_EQ(Position("AbyssSpecialWindowOverLayer") + 1, Position("AbyssSpecialWindow"));
  EXPECT_EQ(Position("CvAndDeadAbyssSpecialWindowOverLayer") + 1, Position("CvAndDeadAbyssSpecialWindow"));
  EXPECT_LT(Position("AbyssSpecialWindow"), Position("CvAndDeadAbyssSpecialWindow"));
}

TEST_F(AbyssSceneTest, TheTemplatesMadeAtRunTimeCarryTheirComponents) {
  engine::GameObject& parent = Find("Canvas")->AddChild("made");
  auto make = [&parent](const char* path) -> engine::GameObject& {
    return engine::Assets::Current().Instantiate(path, parent);
  };
  auto* level = make("LevelCard").GetComponent<UI::LevelCard>();
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->levelText && level->levelName && level->depthText && level->next && level->background);
  ASSERT_TRUE(level->lockTransform);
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
  abyss.Owner().SetActive(true);
  abyss.PushNewMsg("短");
  abyss.PushNewMsg("第一段很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长\n第二段\n第三段");
  e.GetLoop().RunFrames(2);
  engine::GameObject& shortCard = *abyss.msgList->Child(0);
  engine::GameObject& longCard = *abyss.msgList->Child(1);
  const float shortText = shortCard.FindChild("talkText")->size.y;
  const float longText = longCard.FindChild("talkText")->size.y;
  EXPECT_FLOAT_EQ(shortText, 60);  // a line keeps the card's least height
  // 71 characters wrap to three lines of the 1000-pixel card at 32 pixels, then two more lines.
  EXPECT_GE(longText, 5 * 32.f);
  EXPECT_GE(longCard.size.y, longText);
  EXPECT_LT(longCard.WorldRect().y, shortCard.WorldRect().y);
}

}  // namespace
