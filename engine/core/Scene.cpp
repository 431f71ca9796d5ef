/*
 * Ties the root to its scene, and marks the scene loaded before waking the tree.
 */
#include "engine/core/Scene.h"

namespace engine {

Scene::Scene() : root_("") { root_.scene_ = this; }

void Scene::Load() {
  loaded_ = true;
  root_.Awaken();
}

}  // namespace engine
