#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/random/ScriptedSource.h"
#include "engine/save/SaveStore.h"
#include "game/data/JsReader.h"
#include "game/events/MsgEvents.h"
#include "game/scene/RefiningBuilder.h"
#include "game/windows/ItemSelectWindow.h"
#include "game/windows/RefiningWindow.h"
#include "tests/game/windows/ItemWindowFixture.h"

// The smithy and its picker as the scene builds them, over the item windows' fixture, with a save
// folder of its own, scripted draws and the toasts heard. Equipment quality 1 needs `kNeed` points
// for every star and costs `kPrice`; material 5001 is worth 10 points a piece.
class RefiningFixture : public ItemWindowFixture {
 protected:
  static constexpr int kNeed = 100;
  static constexpr int kPrice = 20;
  static constexpr int kMaterial = 5001;

  void SetUp() override {
    ItemWindowFixture::SetUp();
    Data::GameSave::UseStore(&store);
    auto scripted = std::make_unique<engine::ScriptedSource>();
    draws = scripted.get();
    previous_ = engine::Random::Install(std::move(scripted));
    EventManager::Register(&toasts, &Toasts::On);
    Refining(1, kNeed, kPrice);
    EquipRow(1001, "短剑", 1);
    Material(kMaterial, 10);
  }
  void TearDown() override {
    For(200);  // lets a running sequence and save end
    EventManager::Unregister(&toasts, &Toasts::On);
    engine::Random::Install(std::move(previous_));
    Data::GameSave::UseStore(nullptr);
    ItemWindowFixture::TearDown();
  }

  static void Refining(int quality, int need, int price) {
    Sys::JsReader::RefinedValueList.Set(quality, {need, need, need, need, need, need});
    Sys::JsReader::RefinedPriceList.Set(quality, {price, price, price, price, price, price});
  }
  static void Material(int id, int points, int quality = 1) {
    StackRow(Sys::JsReader::ItemTables, id, "材料" + std::to_string(id), quality);
    Sys::JsReader::ItemTables.At(id).RefinedValue = points;
  }
  static void SetMoney(int money) {
    Player::DelMoney(Player::GetMoney());
    Player::AddMoney(money);
  }
  // The piece at list position p put into the slot through its card's popup.
  void Place(int p) {
    smithy.OpenEquipInfo(p);
    popups.equipConfirm.button->Click();
  }
  // n pieces of the stack at list position i handed to the smithy as the picker does.
  void Feed(int i, int n) {
    smithy.PushItem(i, n, Player::ItemList[static_cast<std::size_t>(i)]->ID);
  }
  // The window opened and the one piece of the list (with that progress and those stars) in the
  // slot, with a stack of 20 material.
  void Ready(int progress, int stars = 0) {
    auto piece = Piece(1001, stars);
    piece->RefinedValue = progress;
    Player::EquipList = {piece};
    Player::PushItem(kMaterial, 20);
    smithy.Open();
    For(100);
    Place(0);
  }
  std::string Text(const engine::Ref<engine::TextLabel>& label) const { return label->text; }
  int ShownStars(const std::vector<engine::Ref<engine::Image>>& row) const {
    int shown = 0;
    for (const auto& star : row) shown += star->Owner().ActiveSelf() ? 1 : 0;
    return shown;
  }

  struct Toasts {
    std::vector<std::string> shown;
    void On(const Event::Msg::Push& p) { shown.push_back(p.msg); }
  };
  Toasts toasts;
  engine::ScriptedSource* draws = nullptr;
  engine::SaveStore store{dir, Data::GameSave::Tag};
  UI::Refining::RefiningWindow& smithy = [this]() -> UI::Refining::RefiningWindow& {
    auto& window = RefiningBuilder::Build(canvas, ui);
    RefiningBuilder::Wire(window, popups, busy);
    return window;
  }();
  UI::Refining::ItemSelectWindow& picker = *smithy.itemSelectWindow;

 private:
  std::unique_ptr<engine::RandomSource> previous_;
};
