/*
 * Hands the save store to Data::GameSave before the engine and scene exist, and on destruction
 * withdraws it after the engine is gone.
 */
#include "app/GameSession.h"

#include "game/scene/GameScene.h"
#include "game/state/GameSave.h"

GameSession::GameSession(std::unique_ptr<engine::SaveStore> store, engine::Engine::Options options)
    : store_(std::move(store)) {
  Data::GameSave::UseStore(store_.get());
  engine_ = std::make_unique<engine::Engine>(std::move(options));
  GameScene::Build(engine_->GetScene());
  engine_->GetScene().Load();
}

GameSession::~GameSession() {
  // Reset by hand: left to member destruction, the engine would go only after UseStore(nullptr).
  engine_.reset();
  Data::GameSave::UseStore(nullptr);
}
