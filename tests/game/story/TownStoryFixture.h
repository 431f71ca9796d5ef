#pragma once
// A small town scene for the story actions: the dialogue window, a story object with its host, the
// game's own registry, a few table rows and the save emptied before and after. A test writes its
// template's states and runs them on the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/fsm/ActionRegistry.h"
#include "engine/fsm/StateMachine.h"
#include "engine/fsm/TemplateCheck.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/widgets/Typewriter.h"
#include "game/data/JsReader.h"
#include "game/events/EventManager.h"
#include "game/scene/ChartWindowBuilder.h"
#include "game/state/GameSave.h"
#include "game/story/ChartWindow.h"
#include "game/story/StoryRegistry.h"
#include "game/story/TownFsmManager.h"
#include "game/story/TownSelectButton.h"

class TownStoryTest : public ::testing::Test {
 protected:
  TownStoryTest() {
    EventManager::ResetForTests();
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    engine::Log::AddSink(log);
    StoryRegistry::Fill(registry);
    chart = &ChartWindowBuilder::Build(e.GetScene().Root().AddChild("Canvas"));
    e.GetScene().Load();
    Role(100, "星云");
    Role(101, "漓梦");
    Sys::JsReader::ItemTables.TryAdd(3101, {});
    Sys::JsReader::EquipTables.TryAdd(7001, {});
    Sys::JsReader::AchTable.TryAdd(5019, {"归来", 10, "", 0});
    Sys::JsReader::TalentTableList.TryAdd(1009, {});
  }
  ~TownStoryTest() override {
    e.GetScene().Root().DestroyChildren();
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    engine::Log::RemoveSink(log);
    EventManager::ResetForTests();
  }
  static void Role(int id, const char* name) {
    Data::RoleData::Figure row;
    row.Name = name;
    row.Icon = std::string("icon") + std::to_string(id);
    Sys::JsReader::RoleFigureList.TryAdd(id, row);
  }

  // Runs a town template starting at "A" with these states (JSON objects, comma separated) on a
  // new story object, through its first frame. Ids the tables lack are checked unless told.
  engine::fsm::StateMachine& Run(const std::string& states, bool checkIds = true) {
    engine::fsm::CheckReport report;
    auto story = engine::fsm::TemplateCheck::Check(R"({"host": "Town", "start": "A", "states": [)" + states + "]}",
                                                   "Plot/T", registry, checkIds ? registry.Lookups() : engine::fsm::IdLookups{}, report);
    EXPECT_EQ(report.Errors(), 0) << (report.Findings().empty() ? "" : report.Findings()[0].text);
    EXPECT_TRUE(story);
    auto& object = e.GetScene().Root().AddChild("Story");
    host = &object.AddComponent<TownFsmManager>();
    host->chartWindow = chart;
    host->结束事件 = [this] { ++ends; };
    machine = &object.AddComponent<engine::fsm::StateMachine>(story);
    e.GetLoop().RunFrame(0.01);
    return *machine;
  }
  // A test state "A" holding one action, going to "是" or "否" by its two events.
  engine::fsm::StateMachine& Branch(const std::string& action, const char* yes = "条件成立执行",
                                    const char* no = "条件不成立执行", bool checkIds = true) {
    return Run(R"({"name": "A", "actions": [)" + action + R"(], "transitions": [{"event": ")" + yes +
               R"(", "to": "是"}, {"event": ")" + no + R"(", "to": "否"}]}, {"name": "是"}, {"name": "否"})", checkIds);
  }
  std::string State() const {
    if (machine->Stopped()) return "stopped";
    return machine->CurrentState() ? *machine->CurrentState() : "";
  }

  // The dialogue's text, its typing skipped.
  std::string Text() const {
    if (auto* typing = chart->infoText->Owner().GetComponent<engine::Typewriter>()) typing->Skip();
    return chart->infoText->text;
  }
  UI::TownSelectButton& Option(std::size_t i) const {
    return *chart->btnList->Child(i)->GetComponent<UI::TownSelectButton>();
  }
  // The captions of the shown options, with " xN" for a shown cost badge and " (off)" when disabled.
  std::vector<std::string> Options() const {
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < chart->btnList->ChildCount(); ++i) {
      if (!chart->btnList->Child(i)->ActiveSelf()) continue;
      UI::TownSelectButton& b = Option(i);
      std::string line = b.buttonInfoText->text;
      if (b.buttonPower->ActiveSelf()) line += " " + b.buttonPowerText->text;
      if (!b.selfBtn->interactable) line += " (off)";
      shown.push_back(line);
    }
    return shown;
  }
  void Click(std::size_t i) {
    Option(i).selfBtn->Click();
    e.GetLoop().RunFrame(0.01);
  }
  bool Warned(const std::string& part) const { return log->Contains(engine::LogType::Warning, part); }

  engine::Engine e{{}};
  engine::fsm::ActionRegistry registry;
  std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
  ChartWindow* chart = nullptr;
  TownFsmManager* host = nullptr;
  engine::fsm::StateMachine* machine = nullptr;
  int ends = 0;
};
