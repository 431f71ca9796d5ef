#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/GameObject.h"

namespace engine {

// The tree of everything on screen. Its root has no name and is not part of any path: paths start
// at the root's children ("Canvas/LoadingWindow").
class Scene {
 public:
  Scene();
  GameObject& Root() { return root_; }
  const GameObject& Root() const { return root_; }
  GameObject* Find(std::string_view path) const { return root_.Find(path); }
  // Marks the scene as running and wakes every active component built so far.
  void Load();
  bool Loaded() const { return loaded_; }
  // Changes whenever an object is added, moved, destroyed, activated or deactivated, or gains a
  // component: what depends on the tree's shape compares it to rebuild only then.
  std::uint64_t Version() const { return version_; }

  // The size of the screen in reference pixels (a portrait phone).
  float width = 1080;
  float height = 1920;

 private:
  friend class GameObject;
  void TreeChanged() { ++version_; }
  // Declared before the root so they outlive it: components may still touch the scene while the
  // tree is torn down.
  bool loaded_ = false;
  std::uint64_t version_ = 1;
  GameObject root_;
};

}  // namespace engine
