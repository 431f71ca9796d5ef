#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/random/Random.h"
#include "engine/random/RandomSource.h"
#include "game/battle/Display.h"
#include "game/battle/Figure.h"
#include "game/data/JsReader.h"
#include "game/state/EquipSave.h"
#include "game/state/GameSave.h"
#include "game/state/GameSavePartner.h"
#include "game/state/GameSavePlayer.h"

// Integer draws given in advance that also record the range each draw asked for; a draw without a
// scripted value, or outside its range, fails the test's call.
class RecordedDraws : public engine::RandomSource {
 public:
  std::deque<int> script;
  std::vector<std::pair<int, int>> asked;

  int Next(int minInclusive, int maxExclusive) override {
    asked.emplace_back(minInclusive, maxExclusive);
    if (script.empty()) throw std::logic_error("no draw scripted for [0, " + std::to_string(maxExclusive) + ")");
    int v = script.front();
    script.pop_front();
    if (v < minInclusive || v >= maxExclusive)
      throw std::logic_error(std::to_string(v) + " outside [0, " + std::to_string(maxExclusive) + ")");
    return v;
  }
  double NextDouble() override { throw std::logic_error("no fraction is drawn here"); }
};

// The run's state and the tables as at process start, an empty protagonist unit, and the draws
// scripted through `draws`. Wear() puts pieces of equipment (with a table row) on a character.
class BattleFixture : public ::testing::Test {
 protected:
  using Values = Data::ItemData::EquipSave::AttrValues;

  void SetUp() override {
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    Battle::Display::Player = Battle::Figure{};
    auto source = std::make_unique<RecordedDraws>();
    draws = source.get();
    previous_ = engine::Random::Install(std::move(source));
  }
  void TearDown() override {
    engine::Random::Install(std::move(previous_));
    Battle::Display::Player = Battle::Figure{};
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
  }

  // One piece more on the protagonist (100) or a partner, in the next free slot.
  void Wear(int owner, Values values) {
    auto piece = std::make_shared<Data::ItemData::EquipSave>();
    piece->ID = 900 + nextPiece_;
    piece->Attr = std::move(values);
    Sys::JsReader::EquipTables.Set(piece->ID, {});
    auto& slots = owner == 100 ? Data::GameSave::Player::Equip.Equipped
                               : Data::GameSave::Partner::GetFigureEquipClass(owner)->Equipped;
    for (auto& slot : slots)
      if (!slot) {
        slot = piece;
        break;
      }
    ++nextPiece_;
  }

  RecordedDraws* draws = nullptr;

 private:
  std::unique_ptr<engine::RandomSource> previous_;
  int nextPiece_ = 0;
};
