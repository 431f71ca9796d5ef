/*
 * Gives window tests a running engine with a canvas, and empties the process-wide event bus and
 * reward-video service before and after each test so that no listener carries over. A derived
 * fixture builds its widgets under the canvas, calls Start once they are ready, then moves time on
 * with Frames or For and reads the results through TakesInput and State.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/CanvasGroup.h"
#include "game/events/EventManager.h"
#include "game/platform/VexAd.h"

// A running scene with a canvas at 240 frames a second, the log captured, and the bus and the
// reward-video service emptied.
class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    EventManager::ResetForTests();
    Sys::VexAd::ResetForTests();
    engine::Log::AddSink(sink);
    e.GetLoop().SetTargetFrameRate(240);
  }
  void TearDown() override {
    engine::Log::RemoveSink(sink);
    EventManager::ResetForTests();
    Sys::VexAd::ResetForTests();
  }
  void Start() { e.GetScene().Load(); }
  void Frames(int n) { e.GetLoop().RunFrames(n); }
  void For(double ms) { e.GetLoop().RunFor(ms); }

  // Both flags must be set, and an object without a CanvasGroup counts as taking no input.
  static bool TakesInput(const engine::GameObject& o) {
    const auto* g = o.GetComponent<engine::CanvasGroup>();
    return g && g->interactable && g->blocksRaycasts;
  }
  static std::string State(const engine::GameObject& o) {
    const auto* a = o.GetComponent<engine::Animator>();
    return a ? a->CurrentState() : "";
  }

  std::shared_ptr<engine::CaptureSink> sink = std::make_shared<engine::CaptureSink>();
  engine::Engine e{{}};
  engine::GameObject& canvas = e.GetScene().Root().AddChild("Canvas");
};
