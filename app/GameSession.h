#pragma once
#include <memory>

#include "engine/Engine.h"
#include "engine/save/SaveStore.h"

// One run of the executable: the player's save file and the engine with the game's scene built and
// loaded. The save store outlives the engine, so the scene can still save on its way out.
class GameSession {
 public:
  GameSession(std::unique_ptr<engine::SaveStore> store, engine::Engine::Options options);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  engine::Engine& GetEngine() { return *engine_; }
  engine::SaveStore& GetStore() { return *store_; }

 private:
  std::unique_ptr<engine::SaveStore> store_;
  std::unique_ptr<engine::Engine> engine_;
};
