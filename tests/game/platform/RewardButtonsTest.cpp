// The seven reward buttons pressed in the whole scene, each against every way a reward video can
// go on the network's stand-in: only a verified video pays, and pays once; whatever happens, the
// button's handler is gone afterwards, so a later video pays nothing more.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/input/PointerInput.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RewardVideoWindow.h"
#include "engine/random/Random.h"
#include "engine/random/SeededSource.h"
#include "game/events/AdEvents.h"
#include "game/flow/AddPointManager.h"
#include "game/flow/StartManger.h"
#include "game/platform/VexAd.h"
#include "game/state/GameSaveTown.h"
#include "game/windows/GiftAndFoodShop.h"
#include "game/windows/Shop.h"
#include "tests/game/abyss/AbyssHomeFixture.h"

namespace {

using engine::platform::VideoOutcome;
using Load = VideoOutcome::Load;
using VideoEnd = VideoOutcome::End;
using Player = Data::GameSave::Player;

// Every end payload, in order.
struct Ends {
  // Keeps each payload instead of the last one, so a video that reports its end twice fails the
  // comparison too.
  void On(const Event::Ad::AdPlayEndEvent& payload) { sent.push_back(payload.End); }
  std::vector<bool> sent;
};

// Whether the owner's grant is registered for the end payload (an equal handler registers once).
template <class C>
bool Waiting(C& owner, void (C::*grant)(const Event::Ad::AdPlayEndEvent&)) {
  // Register doubles as the question: a refusal means the handler is already there. If it was
  // accepted, the probe itself added it and must take it out again, or the next video would pay
  // through it.
  if (!EventManager::Register(&owner, grant)) return true;
  EventManager::Unregister(&owner, grant);
  return false;
}

// Buttons describes each reward button as a set of closures, and both tests run the same loop over
// them: prepare the state, note how it looks, press, play the scripted video with Watch, then
// compare the look, the end payloads and the registered handler. The scene is built once per test
// and shared by the whole loop, so each prepare must put back whatever its look reads. Ends
// listens beside the buttons' own handlers and shows what the video reported, apart from what the
// button did with it.
class RewardButtonsTest : public AbyssHomeFixture {
 protected:
  // Both the scripted videos and the waits in Watch are built from these two values, so a change
  // here keeps them in step.
  static constexpr int kLoadMs = 500;
  static constexpr int kSeconds = 1;

  // One reward button: its place in the scene, the state before a press, what its reward changes
  // ("rewarded": that text after one reward; empty: anything but the text before), and whether its
  // handler waits.
  struct RewardButton {
    const char* name;
    std::string path;
    std::function<void()> prepare;
    std::function<std::string()> look;
    std::string rewarded;
    std::function<bool()> waiting;
  };

  void SetUp() override {
    AbyssHomeFixture::SetUp();
    // A fixed seed makes the draws of talents and goods repeat from run to run. Install hands back
    // the source it replaces, which TearDown puts back.
    previous_ = engine::Random::Install(std::make_unique<engine::SeededSource>(7));
    Tables();
    Sys::VexAd::Init(e.GetApp().ManagedThreadId());
    For(300);
    EventManager::Register(&ends, &Ends::On);
  }
  void TearDown() override {
    // The event manager was given a pointer to this member, so the recorder has to be unregistered
    // before the fixture goes away.
    EventManager::Unregister(&ends, &Ends::On);
    AbyssHomeFixture::TearDown();
    engine::Random::Install(std::move(previous_));
  }

  // Ten talents in each tier; equipment, gifts and food of quality 1 for the shops' draws.
  void Tables() {
    for (int tier = 1; tier <= 5; ++tier) {
      for (int k = 1; k <= 10; ++k) {
        // Tier 1 gets the ids 101 to 110 and tier 5 gets 501 to 510, so no id falls into two
        // tiers.
        const int id = tier * 100 + k;
        Sys::JsReader::TalentTableList.Add(id, {"天赋" + std::to_string(id), tier, "说明"});
        Sys::JsReader::TalentLevelTableList[tier].push_back(id);
      }
    }
    // The whole 100 lies in the first of five slots, in line with the goods below, which all have
    // quality 1.
    for (int key = 1; key <= 10; ++key) Sys::JsReader::DropProbabilityList.Set(key, {100, 0, 0, 0, 0});
    // Eleven of each kind is more than the nine offers a restock is expected to make.
    for (int i = 0; i < 11; ++i) {
      Data::ItemData::EquipTable equip;
      equip.Name = "货" + std::to_string(i);
      equip.Quality = 1;
      equip.Price = {10};
      Sys::JsReader::EquipTables.Set(5000 + i, equip);
      Data::ItemData::GiftTable gift;
      gift.Name = "礼" + std::to_string(i);
      gift.Quality = 1;
      Sys::JsReader::GiftTables.Set(7000 + i, gift);
      Sys::JsReader::QualityGift[1].push_back(7000 + i);
      Data::ItemData::FoodTable food;
      food.Name = "食" + std::to_string(i);
      food.Quality = 1;
      Sys::JsReader::FoodTables.Set(8000 + i, food);
      Sys::JsReader::QualityFood[1].push_back(8000 + i);
    }
    // The same prices, 50 for a gift and 30 for food, are used by the gift restock's prepared
    // state.
    Sys::JsReader::BuyGift.Set(1, 50);
    Sys::JsReader::BuyFood.Set(1, 30);
    Town().shop->Init();
  }

  // Needs the scene that SetUp built. The closures capture shop and supplies by reference, but
  // these are themselves references to scene objects, so they stay valid after the return.
  std::vector<RewardButton> Buttons() {
    UI::Shop& shop = *Town().shop;
    UI::GiftAndFoodShop& supplies = *Ui().giftAndFoodShopWindow;
    auto shown = [](const engine::Component* part) { return part->Owner().ActiveSelf(); };
    // The talent redraw is the entry with an empty reward text: its result is a draw, so the tests
    // ask only that the list differs from the one before.
    return {
        {"energy", "Canvas/TownManager/addEnergyBtn",
         [this] {
           // From 2 energy the reward text expects 17, a gain of 15, with the day's flag set and
           // the button hidden. Flag and energy are put back here because an earlier pass may have
           // changed them.
           Player::Day = 5;
           Player::Energy = 2;
           Data::GameSave::Town::NowDayAdOpen = false;
           Town().RefAdBtn();
         },
         [this, shown] {
           return fmt::format("{} {} {}", Player::Energy, Data::GameSave::Town::NowDayAdOpen,
                              shown(Town().addEnergyBtn.Get()));
         },
         "17 true false", [this] { return Waiting(*gm, &GameManager::GetEnergy); }},
        {"double return power", "Canvas/EndWindow/recoverBtn",
         [this] {
           // Doubling 7 gives the 14 in the reward text. A second payment would make it 28.
           Player::SetNowRoundGoPower(7);
           EndWindow().Init(GameManager::GiveUpEnding);
         },
         [this, shown] { return fmt::format("{} {}", Player::GetNowRoundGoPower(), shown(EndWindow().recoverBtn.Get())); },
         "14 false", [this] { return Waiting(EndWindow(), &UI::EndWindow::GetDoubleGoPower); }},
        {"talent redraw", "Canvas/StartManger/refTalentBtn", [this] { gm->StartTalent(); },
         [] { return fmt::format("{}", fmt::join(GameManager::_disTalent, ",")); }, "",
         [this] { return Waiting(*gm, &GameManager::GetRefTalent); }},
        {"points refund", "Canvas/AddPointManager/resetBtn",
         [this] {
           // Clearing the attributes first leaves only the two set here to be refunded: 449 points
           // for PH at 5 and 208 for FC at 3, which with the 100 already held makes 757.
           Player::PlayerAttr = {};
           Player::PlayerAttr.PH = 5;
           Player::PlayerAttr.FC = 3;
           Player::SetGoPower(100);
           gm->StartAddPoint();
         },
         [] { return fmt::format("{} {} {}", Player::GetGoPower(), Player::PlayerAttr.PH, Player::PlayerAttr.FC); },
         // 61 + 67 + 80 + 103 + 138 for 体质, 61 + 67 + 80 for 幸运.
         "757 0 0", [this] { return Waiting(*gm, &GameManager::ResetPoint); }},
        {"loot kept", "Canvas/AbyssEndWindow/recoverBtn",
         [this] {
           Bags({{FirstItem + 1, 2}});
           // One entry in the item list and none in the equipment list; the reward must bring the
           // item list down to 0 and hide the button.
           Screen()._itemDropList = {0};
           Screen()._equipDropList.clear();
           End().RefreshItemList(Screen()._abyssBackpackItem, Screen()._abyssBackpackEquip, Screen()._itemDropList,
                                 Screen()._equipDropList);
         },
         [this, shown] { return fmt::format("{} {}", Screen()._itemDropList.size(), shown(End().recoverBtn.Get())); },
         "0 false", [this] { return Waiting(End(), &UI::AbyssEndWindow::GetClearDrop); }},
        {"equipment restock", "Canvas/Shop/refShop",
         [] {
           // A single piece with an id from Tables is put on offer, so that nine offers afterwards
           // come from the restock.
           auto piece = std::make_shared<Data::ItemData::EquipSave>();
           piece->ID = 5000;
           UI::Shop::ChangeList({piece});
         },
         [] { return fmt::format("{} offers", UI::Shop::Price.size()); }, "9 offers",
         [&shop] { return Waiting(shop, &UI::Shop::GetRandomLis); }},
        {"gift restock", "Canvas/GiftAndFoodShop/refShop",
         [] {
           // One gift and one food before the press. The reward text is "9 1", so it is the gift
           // count that shows the restock, while the food count stays the same.
           UI::GiftAndFoodShop::GiftPrice = {{7000, 50}};
           UI::GiftAndFoodShop::FoodPrice = {{8000, 30}};
         },
         [] {
           return fmt::format("{} {}", UI::GiftAndFoodShop::GiftPrice.size(), UI::GiftAndFoodShop::FoodPrice.size());
         },
         "9 1", [&supplies] { return Waiting(supplies, &UI::GiftAndFoodShop::GetRandomLis); }},
    };
  }

  engine::platform::RewardVideoSdk& Sdk() { return e.GetPlatform().RewardVideo(); }
  // Calls the button's Click directly instead of tapping the screen, so a window lying over the
  // button does not stop the press. The path must exist in the scene, since the result of Find is
  // used unchecked.
  void Press(const std::string& path) { e.GetScene().Find(path)->GetComponent<engine::Button>()->Click(); }
  engine::GameObject* VideoWindow() { return e.GetScene().Find(engine::platform::RewardVideoWindow::kPath); }
  // The player's tap on the video's close button, where it lies on the screen.
  void TapClose() {
    engine::PointerInput pointer(e.GetScene());
    pointer.Tap(VideoWindow()->Find("CloseBtn")->WorldRect().Center());
  }
  // Plays the video to its end (or, with `early`, half of it) and closes it if it still shows.
  void Watch(bool early) {
    // Early means 500 ms of loading plus 500 ms of video, 1000 in all. Otherwise it is 500 + 1000
    // + 100 = 1600, a little past the video's end, so that closing it is no skip.
    For(kLoadMs + (early ? kSeconds * 500 : kSeconds * 1000 + 100));
    // After a failed load there may be no window left to close.
    if (VideoWindow()->ActiveInHierarchy()) TapClose();
    For(100);
  }

  Ends ends;

 private:
  std::unique_ptr<engine::RandomSource> previous_;
};

TEST_F(RewardButtonsTest, OnlyAVerifiedVideoPaysItsButtonOnceAndNoHandlerOutlivesTheVideo) {
  struct Way {
    const char* name;
    VideoOutcome video;
    bool early;  // closed halfway through
  };
  auto ending = [](VideoEnd end) { return VideoOutcome{Load::Ok, 0, "", kLoadMs, kSeconds, end}; };
  const Way ways[] = {
      {"verified", ending(VideoEnd::Verified), false},
      {"unverified", ending(VideoEnd::Unverified), false},
      {"play error", ending(VideoEnd::PlayError), false},
      {"load error", {Load::Error, 40001, "没有可用的广告", kLoadMs, kSeconds, VideoEnd::Verified}, false},
      {"closed early", ending(VideoEnd::Verified), true},
      {"no verify call", ending(VideoEnd::Silent), false},
  };
  for (const RewardButton& button : Buttons()) {
    for (const Way& way : ways) {
      SCOPED_TRACE(fmt::format("{}, {}", button.name, way.name));
      // Compares addresses, so the loop has to take each way by reference and the verified one has
      // to stay first in the array.
      const bool verified = &way == &ways[0];
      Sdk().Outcomes().videos = way.video;
      button.prepare();
      const std::string before = button.look();
      ends.sent.clear();
      // Loads add up over the whole loop, so the count is taken before each press and only the
      // difference is checked.
      const int loads = Sdk().LoadCount();
      Press(button.path);
      EXPECT_EQ(Sdk().LoadCount(), loads + 1);
      EXPECT_TRUE(button.waiting());
      // The look is compared while the video is still loading: a reward given at the press would
      // show here.
      EXPECT_EQ(button.look(), before) << "the press itself paid";
      Watch(way.early);
      // Exactly one payload is expected for each way, a failed load included, which reports false.
      EXPECT_EQ(ends.sent, std::vector<bool>{verified});
      if (!verified)
        EXPECT_EQ(button.look(), before);
      else if (!button.rewarded.empty())
        EXPECT_EQ(button.look(), button.rewarded);
      else
        EXPECT_NE(button.look(), before);
      EXPECT_FALSE(button.waiting());
      EXPECT_EQ(Sdk().UndisposedAdCount(), 0);
      const std::string after = button.look();
      // Sends a verified end by hand, with no video behind it. A handler left over from this pass
      // would pay again and change the look. Ends records this payload too, which is why each pass
      // clears the list first.
      EventManager::Broadcast(Event::Ad::AdPlayEndEvent{{}, true});
      EXPECT_EQ(button.look(), after) << "a later video paid again";
    }
  }
}

TEST_F(RewardButtonsTest, ADoublePressWaitsOnceAsksTwiceAndTheVideoThatPlaysPaysOnce) {
  Sdk().Outcomes().videos = VideoOutcome{Load::Ok, 0, "", kLoadMs, kSeconds, VideoEnd::Verified};
  for (const RewardButton& button : Buttons()) {
    SCOPED_TRACE(button.name);
    button.prepare();
    const std::string before = button.look();
    ends.sent.clear();
    const int loads = Sdk().LoadCount();
    Press(button.path);
    // The second press comes before any frame has run. It asks for another ad, but the equal
    // handler is not registered a second time, so one end payload can pay only once.
    Press(button.path);
    EXPECT_EQ(Sdk().LoadCount(), loads + 2);
    EXPECT_TRUE(button.waiting());
    // Both loads were asked for at the same moment, so one wait covers them.
    Watch(false);
    // The second ad let the first go unplayed; the one shown pays.
    EXPECT_EQ(ends.sent, std::vector<bool>{true});
    // A handler registered twice would show here: the energy button, for example, must stop at 17
    // after its single gain of 15.
    if (!button.rewarded.empty())
      EXPECT_EQ(button.look(), button.rewarded);
    else
      EXPECT_NE(button.look(), before);
    EXPECT_FALSE(button.waiting());
    EXPECT_EQ(Sdk().UndisposedAdCount(), 0);
  }
}

}  // namespace
