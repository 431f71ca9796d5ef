#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;

// How an object's rectangle follows its parent's.
enum class Anchor {
  Stretch,  // fills the parent (the default)
  TopLeft,  // `position` is the top-left corner relative to the parent's, `size` is fixed
};

// A node of the scene: a name, an active flag, a parent, ordered children and components, and a
// rectangle on the screen. A parent owns its children; components die with their object.
class GameObject final : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool ActiveSelf() const { return active_; }
  // This object and every ancestor active. Kept up to date as flags and parents change, so asking
  // costs nothing.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Activating an object of a running scene wakes the components that have not been created yet.
  void SetActive(bool active);

  GameObject* Parent() const { return parent_; }
  Scene* GetScene() const { return scene_; }
  std::size_t ChildCount() const { return children_.size(); }
  GameObject* Child(std::size_t index) const;
  std::size_t SiblingIndex() const;
  // The direct child of that name, inactive ones included.
  GameObject* FindChild(std::string_view name) const;
  // A descendant by a relative path of names joined by "/". A segment NAME[i] is the i-th child
  // named NAME (from 0, inactive ones included); a bare NAME is the first of that name.
  GameObject* Find(std::string_view path) const;
  // The names from the scene root down to this object, joined by "/".
  std::string Path() const;
  // Path() that Find reads back to this very object: a name shared with earlier siblings gets
  // its place among them, "NAME[i]".
  std::string IndexedPath() const;

  GameObject& AddChild(std::string name);
  // Moves this object under another parent, as its last child.
  void SetParent(GameObject& parent);
  // Destroys the object and everything below it at once.
  static void Destroy(GameObject* object);
  // Destroys the object and everything below it at the end of the running loop's frame, so that
  // code running on it now (a story action on its own host) returns first. Throws when no loop runs.
  void DestroyAtEndOfFrame();
  void DestroyChildren();

  template <class T, class... A>
  T& AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *owned;
    static_cast<Component&>(ref).owner_ = this;
    components_.push_back(std::move(owned));
    TreeChanged();
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T& GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return *t;
    return AddComponent<T>();
  }
  // This object first, then its descendants depth first in child order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (includeInactive || child->ActiveSelf())
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !active_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Placement. Rectangles are in the scene's reference pixels, y growing downwards.
  Anchor anchor = Anchor::Stretch;
  Vec2 position;          // with Anchor::TopLeft: top-left relative to the parent's
  Vec2 size;              // with Anchor::TopLeft
  Vec2 scale{1, 1};       // about the rectangle's centre; animations use it
  Vec2 offset;            // added to the placement; animations slide with it
  float depth = 0;        // a third coordinate some game code moves; not drawn
  void SetRect(float x, float y, float w, float h);
  Rect WorldRect() const;

  // Runs OnCreate on every behaviour below (and on) this object that is active and not created yet.
  void Awaken();

 private:
  friend class Scene;
  std::string name_;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // Tells the scene (if any) that its objects, their order, components or active flags changed.
  void TreeChanged() const;
  // Sets the scene and the active-in-hierarchy state of this object and everything below it.
  void Adopt(Scene* scene, bool parentActive);
  // Follows a change of the parent's active-in-hierarchy state down the tree.
  void RefreshActive(bool parentActive);
};

}  // namespace engine
