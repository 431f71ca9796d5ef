#include "engine/Engine.h"

#include "engine/random/Random.h"

namespace engine {

Engine::Engine(Options options)
    : loop_(scene_), assets_(std::move(options.contentDir)), app_(std::move(options.app)),
      platform_(std::move(options.platform)) {
  previousRandom_ = Random::Install(std::move(options.random));
}

Engine::~Engine() {
  // The scene goes first, while the services its components may use on the way out still exist.
  scene_.Root().DestroyChildren();
  Random::Install(std::move(previousRandom_));
}

}  // namespace engine
