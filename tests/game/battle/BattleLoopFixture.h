#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedSource.h"
#include "game/abyss/Abyss.h"
#include "game/battle/BattleManager.h"
#include "game/data/JsReader.h"
#include "game/events/EventManager.h"
#include "game/scene/AbyssBuilder.h"
#include "tests/game/battle/BattleFixture.h"

// Every draw takes the lowest value it may: every attack hits, is a normal one and goes to the
// first candidate, and an enemy's attack buff is its first one.
class LowestDraws : public engine::RandomSource {
 public:
  int Next(int minInclusive, int) override { return minInclusive; }
  double NextDouble() override { return 0; }
};

// What the battle sends on the bus: the attackers in order and the ends of fights.
struct BattleLog {
  std::vector<int> attackers;
  std::vector<Battle::BattleManager::BattleEndEvent> ends;
  void Attack(const Battle::BattleManager::BattleEvent& e) { attackers.push_back(e.Attacker); }
  void End(const Battle::BattleManager::BattleEndEvent& e) { ends.push_back(e); }
};

// The expedition screen with its battle engine and both card templates in a running scene (the
// screen stays inactive: the test drives the fixed steps itself), the run's state and tables
// empty, draws scripted through `draws` unless Lowest() is called.
class BattleLoopFixture : public BattleFixture {
 protected:
  using BM = Battle::BattleManager;
  using A = Battle::BattleAttr;

  void SetUp() override {
    BattleFixture::SetUp();
    EventManager::ResetForTests();
    engine::Log::AddSink(sink);
    abyss = &AbyssBuilder::Build(e.GetScene().Root().AddChild("Canvas"));
    bm = abyss->battleManager.Get();
    e.GetScene().Load();
    EventManager::Register(&log, &BattleLog::Attack);
    EventManager::Register(&log, &BattleLog::End);
    Sys::JsReader::RoleFigureList.Set(101, Role("漓梦", "limeng"));
    Sys::JsReader::RoleFigureList.Set(102, Role("沐橙", "mucheng"));
  }
  void TearDown() override {
    engine::Log::RemoveSink(sink);
    EventManager::ResetForTests();
    BattleFixture::TearDown();
  }

  static Data::RoleData::Figure Role(const std::string& name, const std::string& icon) {
    Data::RoleData::Figure role;
    role.Name = name;
    role.Icon = icon;
    return role;
  }
  static void Lowest() { engine::Random::Install(std::make_unique<LowestDraws>()); }
  // Partners join the team (talent 1014 lets a second one in).
  static void Team(const std::vector<int>& ids) {
    Data::GameSave::Player::SetTalent({{1014, true}});
    for (int id : ids) {
      Data::GameSave::Partner::SetPartner(id, 100);
      Data::GameSave::Partner::FigureTeamUp(id);
    }
  }
  static void Talents(std::initializer_list<int> ids) {
    Data::GameSave::Player::Talents talents;
    for (int id : ids) talents.Set(id, true);
    Data::GameSave::Player::SetTalent(talents);
  }
  // The protagonist's unit as the status texts hold it.
  static void Protagonist(double hp, double sp, double cv = 50) {
    Battle::Display::Player.Set({A::HP, hp});
    Battle::Display::Player.Set({A::SP, sp});
    Battle::Display::Player.Set({A::CV, cv});
  }
  static void EnemyRow(int id, double hp, double sp, const std::string& icon = "guai",
                       std::vector<std::array<int, 2>> attackBuff = {}) {
    Data::RoleData::Enemy row;
    row.Name = "怪" + std::to_string(id);
    row.Icon = icon;
    row.Data.Set({A::HP, hp});
    row.Data.Set({A::SP, sp});
    row.AttackBuff = std::move(attackBuff);
    Sys::JsReader::RoleEnemyList.Set(id, row);
  }
  static void BuffRow(int id, A attr, int type, double value, int duration, const std::string& name = "增益") {
    Data::BuffTable row;
    row.Name = name;
    row.Attr = attr;
    row.Type = type;
    row.Value = value;
    row.Duration = duration;
    Sys::JsReader::BuffTableList.Set(id, row);
  }

  // A fight with callbacks that count how often each ran.
  void Fight(const std::vector<int>& enemies) {
    bm->ReadyBattle(
        enemies, [this] { ++wins; }, [this] { ++losses; });
  }
  // Fixed steps until the next action has run.
  void Act(int actions = 1) {
    for (int i = 0; i < actions; ++i) {
      bm->_fixedUp = bm->_fixedMax;
      bm->OnFixedStep();
    }
  }
  // The fight is over with one end payload and exactly the one callback run, both dropped.
  void ExpectOneEnd(bool won) {
    EXPECT_FALSE(bm->_battleStatus);
    EXPECT_EQ(wins, won ? 1 : 0);
    EXPECT_EQ(losses, won ? 0 : 1);
    ASSERT_EQ(log.ends.size(), 1u);
    EXPECT_EQ(log.ends[0].BattleIsWin, won);
    EXPECT_EQ(log.ends[0].Msg, won ? "结束战斗 怪物全灭" : "玩家阵亡 结束战斗");
    EXPECT_FALSE(bm->胜利事件);
    EXPECT_FALSE(bm->失败事件);
  }
  UI::BattleCharacterCard& Card(int id) {
    if (id == 100) return *bm->_myselfCard;
    for (auto& card : bm->_figureCards)
      if (card && card->id == id) return *card;
    for (auto& card : bm->_enemyCards)
      if (card && card->id == id) return *card;
    throw std::logic_error("no card " + std::to_string(id));
  }
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (const auto& entry : bm->_unitAttackList) names.push_back(entry.Name);
    return names;
  }
  const Battle::SpeedVk& Entry(int id) const {
    for (const auto& entry : bm->_unitAttackList)
      if (entry.Bcc && entry.Bcc->id == id) return entry;
    throw std::logic_error("no entry " + std::to_string(id));
  }

  std::shared_ptr<engine::CaptureSink> sink = std::make_shared<engine::CaptureSink>();
  engine::Engine e{{}};
  UI::Abyss* abyss = nullptr;
  BM* bm = nullptr;
  BattleLog log;
  int wins = 0;
  int losses = 0;
};
