#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/random/Random.h"
#include "engine/random/RandomSource.h"
#include "game/battle/Display.h"
#include "game/data/JsReader.h"
#include "game/events/PlayerEvents.h"
#include "game/scene/ColosseumBuilder.h"
#include "game/state/GameSave.h"
#include "game/state/GameSavePlayer.h"
#include "game/windows/ColosseumEndWindow.h"
#include "game/windows/ColosseumWindow.h"
#include "game/windows/SelectLevelWindow.h"
#include "tests/game/ui/UiFixture.h"
#include "tests/game/windows/QualityFrames.h"

// Integer draws: the scripted ones first, then always the lowest value asked for (every attack
// hits and is a normal one, every pick takes its first choice). Counts the draws asked for.
class ColosseumDraws : public engine::RandomSource {
 public:
  std::deque<int> script;
  int asked = 0;
  int Next(int minInclusive, int) override {
    ++asked;
    if (script.empty()) return minInclusive;
    const int v = script.front();
    script.pop_front();
    return v;
  }
  double NextDouble() override { return 0; }
};

// The colosseum's three windows as the scene builds them, in a running scene over empty content,
// with every opponent of the ladder in the enemy table, a protagonist of 120 health, no energy,
// quality frames and the draws of ColosseumDraws.
class ColosseumFixture : public UiFixture {
 protected:
  using Player = Data::GameSave::Player;
  using Window = UI::Colosseum::ColosseumWindow;
  using A = Battle::BattleAttr;

  void SetUp() override {
    UiFixture::SetUp();
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    frames_.emplace();
    Battle::Display::Player = Battle::Figure{};
    Battle::Display::Player.Set({A::HP, 120});
    Battle::Display::Player.Set({A::CV, 50});
    for (int id : Window::Bosses) Opponent(id);
    Opponent(200, "蜘蛛之鬼", "boss_zhizhuzhigui");
    Player::Energy = 0;
    Window::_deadObject = Battle::SpeedObject::Nil;
    auto source = std::make_unique<ColosseumDraws>();
    draws = source.get();
    previous_ = engine::Random::Install(std::move(source));
    EventManager::Register(&refreshes, &Refreshes::Heard);
    Start();
  }
  void TearDown() override {
    engine::Random::Install(std::move(previous_));
    Window::_deadObject = Battle::SpeedObject::Nil;
    Battle::Display::Player = Battle::Figure{};
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    frames_.reset();
    UiFixture::TearDown();
  }

  static void Opponent(int id, const std::string& name = "", const std::string& icon = "") {
    Data::RoleData::Enemy row;
    row.Name = name.empty() ? "对手" + std::to_string(id) : name;
    row.Icon = icon.empty() ? "e" + std::to_string(id) : icon;
    Sys::JsReader::RoleEnemyList.Set(id, row);
  }
  static void Loot(int id, int quality) {
    Data::ItemData::ItemTable row;
    row.Name = "物品" + std::to_string(id);
    row.Quality = quality;
    row.Icon = "i" + std::to_string(id);
    Sys::JsReader::ItemTables.Set(id, row);
    auto* ids = Sys::JsReader::QualityItem.Find(quality);
    if (!ids) Sys::JsReader::QualityItem.Add(quality, {});
    Sys::JsReader::QualityItem.At(quality).push_back(id);
  }
  // An interface pass, as at the end of a frame.
  void Pass() { window.OnInterfacePass(); }
  // A duel started with the main button and energy for it.
  void Start20() {
    Player::Energy = Window::EnergyCost;
    window.ClickBtn();
  }
  UI::BattleCharacterCard& Mine() { return *window._myselfCard; }
  UI::BattleCharacterCard& Theirs() { return *window._enemyCard; }
  static bool Shown(const engine::GameObject* o) { return o && o->ActiveSelf(); }

  struct Refreshes {
    int count = 0;
    void Heard(const Event::Player::RefPlayerStatus&) { ++count; }
  };

  ColosseumBuilder::Windows built = ColosseumBuilder::Build(canvas);
  Window& window = built.colosseum;
  UI::Colosseum::ColosseumEndWindow& end = built.end;
  UI::Colosseum::SelectLevelWindow& choice = built.selectLevel;
  ColosseumDraws* draws = nullptr;
  Refreshes refreshes;

 private:
  std::unique_ptr<engine::RandomSource> previous_;
  std::optional<QualityFrames> frames_;
};
