// The cost of the expedition's fights: 10,000 actions of ten units (星云, two partners and seven
// enemies whose health outlasts the run) driven by the loop's fixed steps in fast mode with the
// game's own draws; one action step alone; a fixed step that only counts; and one curse step
// (curse drain, buff tick, food re-application) of three members with three buffs each.
#include <benchmark/benchmark.h>

#include <climits>

#include "engine/Engine.h"
#include "game/abyss/Abyss.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Display.h"
#include "game/data/JsReader.h"
#include "game/state/GameSave.h"
#include "game/state/GameSavePartner.h"
#include "game/state/GameSavePlayer.h"
#include "game/scene/AbyssBuilder.h"

namespace {

using A = Battle::BattleAttr;

// The expedition screen in a running scene with the line-up of 星云 and two partners, every card
// of the player side with a health that lasts and a curse value of 100.
struct Expedition {
  engine::Engine e{{}};
  Battle::BattleManager* bm = nullptr;

  Expedition() {
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    bm = AbyssBuilder::Build(e.GetScene().Root().AddChild("Canvas")).battleManager.Get();
    e.GetScene().Load();
    for (int id : {101, 102}) {
      Data::RoleData::Figure role;
      role.Name = id == 101 ? "漓梦" : "沐橙";
      Sys::JsReader::RoleFigureList.Set(id, role);
      Data::GameSave::Partner::SetPartner(id, 100);
    }
    Data::GameSave::Player::SetTalent({{Data::GameSave::Partner::SecondMemberTalent, true}});
    Data::GameSave::Partner::FigureTeamUp(101);
    Data::GameSave::Partner::FigureTeamUp(102);
    Battle::Display::Player = Battle::Figure{};
    Battle::Display::Player.Set({A::CV, 100});
    bm->Input();
    for (const auto& entry : bm->GetAllFigure()) {
      entry.Bcc->SetMaxHp(1'000'000'000);
      entry.Bcc->SetHp(1'000'000'000, false);
      entry.Bcc->SetMaxCv(100);
    }
  }
  ~Expedition() {
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
  }

  // A fight against seven enemies in fast mode.
  void Fight() {
    for (int id = 201; id <= 207; ++id) {
      Data::RoleData::Enemy row;
      row.Name = "怪" + std::to_string(id);
      row.Data.Set({A::HP, 1'000'000'000});
      row.Data.Set({A::SP, static_cast<double>(id - 200)});
      Sys::JsReader::RoleEnemyList.Set(id, row);
    }
    bm->ReadyBattle({201, 202, 203, 204, 205, 206, 207}, [] {}, [] {});
    bm->ChangeSpeed();
  }
};

void TenThousandActions(benchmark::State& state) {
  Expedition x;
  x.Fight();
  constexpr int kActions = 10'000;
  for (auto _ : state)
    for (int step = 0; step < kActions * (x.bm->_fixedMax + 1); ++step) x.bm->OnFixedStep();
  state.SetItemsProcessed(state.iterations() * kActions);
  if (!x.bm->_battleStatus) state.SkipWithError("the fight ended");
}
BENCHMARK(TenThousandActions)->Unit(benchmark::kMillisecond);

void OneAction(benchmark::State& state) {
  Expedition x;
  x.Fight();
  for (auto _ : state) {
    x.bm->_fixedUp = x.bm->_fixedMax;
    x.bm->OnFixedStep();
  }
  if (!x.bm->_battleStatus) state.SkipWithError("the fight ended");
}
BENCHMARK(OneAction);

void CountingFixedStep(benchmark::State& state) {
  Expedition x;
  x.Fight();
  x.bm->_fixedMax = INT_MAX;
  for (auto _ : state) x.bm->OnFixedStep();
  benchmark::DoNotOptimize(x.bm->_fixedUp);
}
BENCHMARK(CountingFixedStep);

void CurseStep(benchmark::State& state) {
  Expedition x;
  // A curse restored as fast as it drains, a share of defence and a flat strength: three buffs
  // that never run out, so every step does the same work.
  const struct {
    int id;
    A attr;
    int type;
    double value;
  } buffs[] = {{4000, A::CV, 1, 1}, {4001, A::DF, 2, 0.1}, {4002, A::CP, 1, 2}};
  for (const auto& b : buffs) {
    Data::BuffTable row;
    row.Name = "增益";
    row.Attr = b.attr;
    row.Type = b.type;
    row.Value = b.value;
    row.Duration = -1;
    Sys::JsReader::BuffTableList.Set(b.id, row);
    for (const auto& entry : x.bm->GetAllFigure()) entry.Bcc->_Figure->buffGroup.push_back({-1, b.id});
  }
  for (auto _ : state) {
    auto drained = x.bm->FigureCvDel(1);
    auto fallen = x.bm->FigureBuffDel();
    x.bm->RefEatFood();
    benchmark::DoNotOptimize(drained);
    benchmark::DoNotOptimize(fallen);
  }
  if (x.bm->GetAllFigure().size() != 3) state.SkipWithError("a member fell");
}
BENCHMARK(CurseStep);

}  // namespace

BENCHMARK_MAIN();
