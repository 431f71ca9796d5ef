#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "game/data/JsReader.h"
#include "tests/game/flow/GameSceneTest.h"

// The game's scene after its start-up, with a talent pool of our own and scripted random draws.
class RunStartFixture : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    for (int i = 0; i < 4000 && !Group("Canvas/LoginWindow").interactable; ++i) e.GetLoop().RunFrames(1);
    e.GetLoop().RunFor(400);
    sink->Clear();
    // tiers 1 to 5 hold 4, 3, 2, 3 and 2 talents: ids tier * 100 + 1, + 2, …
    Pool({{1, 4}, {2, 3}, {3, 2}, {4, 3}, {5, 2}});
    auto scripted = std::make_unique<engine::ScriptedSource>();
    draws = scripted.get();
    unscripted = engine::Random::Install(std::move(scripted));
  }
  void TearDown() override {
    engine::Random::Install(std::move(unscripted));
    GameSceneTest::TearDown();
  }

  // The talent table: per tier, how many talents it has.
  static void Pool(const std::vector<std::pair<int, int>>& tiers) {
    Sys::JsReader::TalentTableList.Clear();
    Sys::JsReader::TalentLevelTableList.Clear();
    for (const auto& [tier, count] : tiers) {
      auto& ids = Sys::JsReader::TalentLevelTableList[tier];
      for (int k = 1; k <= count; ++k) {
        const int id = tier * 100 + k;
        Sys::JsReader::TalentTableList.Add(id, {"天赋" + std::to_string(id), tier, "说明" + std::to_string(id)});
        ids.push_back(id);
      }
    }
  }
  // One draw of a weighted talent: the tier's draw (0 to 999) and the index in the tier.
  void Draw(int area, int index) { draws->Int(area).Int(index); }

  engine::GameObject& At(const std::string& path) {
    engine::GameObject* o = e.GetScene().Find(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
  }
  const std::string& Text(const std::string& path) { return At(path).GetComponent<engine::TextLabel>()->text; }
  bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
  void Click(const std::string& path) { At(path).GetComponent<engine::Button>()->Click(); }

  engine::ScriptedSource* draws = nullptr;
  std::unique_ptr<engine::RandomSource> unscripted;
};
