#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/JsReader.h"
#include "game/events/MsgEvents.h"
#include "game/flow/GameManager.h"
#include "game/platform/SDKManager.h"
#include "game/scene/AchievementsBuilder.h"
#include "game/scene/LoadDataWindowBuilder.h"
#include "game/state/GameSave.h"
#include "tests/game/ui/UiFixture.h"

// The achievements and leaderboard windows as the scene builds them, with the busy overlay, over
// an empty content folder and the platform's stand-ins kept in memory. The controller and its
// platform component sit on an inactive object, so the start-up never runs. Toasts are recorded.
class StandingsFixture : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    managers.SetActive(false);
    gm.sdkManager = &sdk;
    AchievementsBuilder::Wire(windows, busy);
    EventManager::Register<Event::Msg::Push>(&toasts, &Toasts::Heard);
    Start();
  }
  void TearDown() override {
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    UiFixture::TearDown();
  }

  struct Toasts {
    std::vector<std::string> texts;
    void Heard(const Event::Msg::Push& toast) { texts.push_back(toast.msg); }
  };

  Toasts toasts;
  engine::GameObject& managers = e.GetScene().Root().AddChild("Managers");
  GameManager& gm = managers.AddComponent<GameManager>();
  SDKManager& sdk = managers.AddComponent<SDKManager>();
  AchievementsBuilder::Windows windows = AchievementsBuilder::Build(canvas, gm);
  UI::LoadDataWindow& busy = LoadDataWindowBuilder::Build(canvas);
};
