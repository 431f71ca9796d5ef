#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/save/SaveStore.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/Typewriter.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/events/EventManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/TownManager.h"
#include "game/scene/GameScene.h"
#include "game/state/GameSave.h"
#include "game/ui/DayWindow.h"
#include "game/ui/EndWindow.h"
#include "tests/engine/save/TempFolder.h"
#include "tests/game/flow/GameSceneTest.h"

// The game's scene after its start-up over a folder without tables, on a save store of its own and
// with the log captured; the tests then fill the day and ending tables they need.
class DaysFixture : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    For(6000);
    sink->Clear();
  }
  void TearDown() override {
    For(50);
    GameSceneTest::TearDown();
  }

  // A condition that holds (every base value is at least 1) and one that never does.
  static Data::Condition Holding() { return {false, {{2000, 1, 0}}}; }
  static Data::Condition Failing() { return {false, {{2000, 2, 0}}}; }
  static void Ending(int id, int day, Data::Condition condition, const std::string& picture = "") {
    Data::TimeTable row;
    row.Day = day;
    row.Condition = std::move(condition);
    row.Desc = "结局" + std::to_string(id);
    row.Background = picture;
    Sys::JsReader::EndTimeTables.Add(id, std::move(row));
  }
  // Day texts "第<d>天的事" and energy limits 10 + d for the days first to last.
  static void DayRows(int first, int last) {
    for (int d = first; d <= last; ++d) {
      Data::TimeTable text;
      text.Desc = "第" + std::to_string(d) + "天的事";
      Sys::JsReader::DayTables.Set(d, std::move(text));
      Data::DayTable limit;
      limit.PsLimit = 10 + d;
      Data::JsonReader::DayTables.Set(d, limit);
    }
  }
  static void DayText(int day, const std::string& text) { Sys::JsReader::DayTables.At(day).Desc = text; }

  TownManager& Town() { return *gm->townManager; }
  UI::DayWindow& DayWindow() { return *gm->townManager->dayWindow; }
  UI::EndWindow& EndWindow() { return *gm->endWindow; }
  // The day window's whole text, its typing skipped.
  std::string DayInfo() {
    DayWindow().infoText->Owner().GetComponent<engine::Typewriter>()->Skip();
    return DayWindow().infoText->text;
  }
  static bool TakesInput(const engine::GameObject& o) {
    const auto* g = o.GetComponent<engine::CanvasGroup>();
    return o.ActiveInHierarchy() && g && g->interactable && g->blocksRaycasts;
  }
  static std::string State(const engine::GameObject& o) {
    const auto* a = o.GetComponent<engine::Animator>();
    return a ? a->CurrentState() : "";
  }
  bool Saved(const std::string& key) { return store.LoadJson(key).has_value(); }
};
