/*
 * Keeps the scene tree: a parent owns its children and an object its components, while links
 * upward and to the scene are plain pointers. Whether an object is active in the hierarchy is
 * stored per object and pushed down when a flag or a parent changes, so reading it needs no walk.
 * Changes to the tree are reported to the scene through TreeChanged. Awaken gives each active
 * behaviour its one OnCreate, parents before children.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Loop.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children first, then components, each in reverse order of creation.
  while (!children_.empty()) children_.pop_back();
  while (!components_.empty()) components_.pop_back();
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  // Must come before Awaken, which relies on the refreshed flags.
  RefreshActive(!parent_ || parent_->activeInHierarchy_);
  TreeChanged();
  if (active && scene_ && scene_->Loaded() && ActiveInHierarchy()) Awaken();
}

GameObject* GameObject::Child(std::size_t index) const {
  if (index >= children_.size())
    throw std::out_of_range("child " + std::to_string(index) + " of '" + Path() + "' does not exist (" +
                            std::to_string(children_.size()) + " children)");
  return children_[index].get();
}

std::size_t GameObject::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == this) return i;
  return 0;
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

namespace {

// The child a path segment names: an exact name first, else NAME[i], the i-th child named NAME.
GameObject* FindSegment(const GameObject& at, std::string_view part) {
  if (GameObject* exact = at.FindChild(part)) return exact;
  auto open = part.rfind('[');
  // "Row[2]" passes with `open` at 3 and six characters; "Row[]" has five and is refused for want
  // of a digit.
  if (open == std::string_view::npos || part.size() < open + 3 || part.back() != ']') return nullptr;
  std::string_view digits = part.substr(open + 1, part.size() - open - 2);
  std::size_t index = 0;
  for (char c : digits) {
    // Testing the index before it grows stops a long run of digits before it can overflow.
    if (c < '0' || c > '9' || index > at.ChildCount()) return nullptr;
    index = index * 10 + static_cast<std::size_t>(c - '0');
  }
  std::string_view name = part.substr(0, open);
  for (std::size_t i = 0; i < at.ChildCount(); ++i) {
    GameObject* c = at.Child(i);
    // The counter drops only on a matching name: "Row[2]" passes two children named Row, at 2 and
    // 1, and returns the third at 0.
    if (c->Name() == name && index-- == 0) return c;
  }
  return nullptr;
}

}  // namespace

// Empty segments are skipped, so "/A//B" finds the same object as "A/B", and an empty path returns
// this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    auto slash = path.find('/');
    auto part = path.substr(0, slash);
    at = part.empty() ? at : FindSegment(*at, part);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

std::string GameObject::Path() const {
  if (!parent_) return name_;
  if (!parent_->parent_ && scene_ && &scene_->Root() == parent_) return name_;
  return parent_->Path() + "/" + name_;
}

// Counts the earlier siblings of the same name: the third Row under List is "List/Row[2]" and the
// first plain "List/Row", the form FindSegment reads.
std::string GameObject::IndexedPath() const {
  if (!parent_) return name_;
  std::size_t before = 0;
  for (const auto& c : parent_->children_) {
    if (c.get() == this) break;
    if (c->name_ == name_) ++before;
  }
  std::string own = before == 0 ? name_ : name_ + "[" + std::to_string(before) + "]";
  if (!parent_->parent_ && scene_ && &scene_->Root() == parent_) return own;
  return parent_->IndexedPath() + "/" + own;
}

GameObject& GameObject::AddChild(std::string name) {
  auto child = std::make_unique<GameObject>(std::move(name));
  child->parent_ = this;
  child->Adopt(scene_, activeInHierarchy_);
  children_.push_back(std::move(child));
  TreeChanged();
  return *children_.back();
}

void GameObject::SetParent(GameObject& parent) {
  if (!parent_) throw std::logic_error("the scene root cannot be moved");
  for (const GameObject* o = &parent; o; o = o->parent_)
    if (o == this) throw std::logic_error("'" + Path() + "' cannot be moved under itself");
  auto& from = parent_->children_;
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  // Reported twice: here scene_ is still the scene being left, and after Adopt it is the one
  // joined, which may differ.
  TreeChanged();
  parent_ = &parent;
  Adopt(parent.scene_, parent.activeInHierarchy_);
  parent.children_.push_back(std::move(self));
  TreeChanged();
}

void GameObject::TreeChanged() const {
  if (scene_) scene_->TreeChanged();
}

// Visits the whole subtree, unlike RefreshActive, because the scene pointer must reach descendants
// even where their activity stays the same.
void GameObject::Adopt(Scene* scene, bool parentActive) {
  scene_ = scene;
  activeInHierarchy_ = parentActive && active_;
  for (auto& c : children_) c->Adopt(scene, activeInHierarchy_);
}

void GameObject::RefreshActive(bool parentActive) {
  const bool now = parentActive && active_;
  if (now == activeInHierarchy_) return;  // then nothing below changes either
  activeInHierarchy_ = now;
  for (auto& c : children_) c->RefreshActive(now);
}

void GameObject::Destroy(GameObject* object) {
  if (!object) return;
  GameObject* parent = object->parent_;
  if (!parent) throw std::logic_error("the scene root cannot be destroyed");
  auto& s = parent->children_;
  auto it = std::find_if(s.begin(), s.end(), [object](const auto& p) { return p.get() == object; });
  if (it == s.end()) return;
  std::unique_ptr<GameObject> doomed = std::move(*it);
  s.erase(it);
  // The object is already out of the list, so a search from its parent no longer finds it while it
  // is being destroyed.
  parent->TreeChanged();
  doomed.reset();
}

void GameObject::DestroyAtEndOfFrame() {
  Loop* loop = Loop::Current();
  if (!loop) throw std::logic_error("'" + Path() + "' cannot be destroyed at the end of a frame: no loop runs");
  // Held by a Ref, not a raw pointer, since the object may be gone before the frame ends; Destroy
  // ignores null.
  loop->AtEndOfFrame([self = Ref<GameObject>(this)] { Destroy(self.Get()); });
}

void GameObject::DestroyChildren() {
  if (!children_.empty()) TreeChanged();
  // Each child is detached before it dies and emptiness is tested anew, so a destructor may change
  // the list.
  while (!children_.empty()) {
    std::unique_ptr<GameObject> doomed = std::move(children_.back());
    children_.pop_back();
    doomed.reset();
  }
}

void GameObject::SetRect(float x, float y, float w, float h) {
  anchor = Anchor::TopLeft;
  position = {x, y};
  size = {w, h};
}

// Worked out afresh from the root down on each call. Without the TopLeft anchor an object takes
// its parent's whole rectangle. Scaling keeps the centre: position (100, 50) and size (200, 100)
// in a parent at the origin have their centre at (200, 100), so scale 0.5 gives a 100 by 50
// rectangle at (150, 75).
Rect GameObject::WorldRect() const {
  Rect base;
  if (parent_) {
    base = parent_->WorldRect();
  } else if (scene_) {
    base = {0, 0, scene_->width, scene_->height};
  }
  Rect r = base;
  if (anchor == Anchor::TopLeft) r = {base.x + position.x, base.y + position.y, size.x, size.y};
  r.x += offset.x;
  r.y += offset.y;
  if (scale.x != 1 || scale.y != 1) {
    Vec2 c = r.Center();
    r.w *= scale.x;
    r.h *= scale.y;
    r.x = c.x - r.w / 2;
    r.y = c.y - r.h / 2;
  }
  return r;
}

void GameObject::Awaken() {
  if (!ActiveInHierarchy()) return;
  // Components may add components or children while waking: walk by index.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->IsBehaviour()) continue;
    auto* b = static_cast<Behaviour*>(c);
    if (b->created_) continue;
    // Set before the hook runs, so a hook that wakes this object again does not get a second call.
    b->created_ = true;
    Ref<Behaviour> alive(b);
    b->OnCreate();
    // The hook may have destroyed or deactivated this object. The Ref is tested first because
    // after destruction no member may be read, not even the active flag.
    if (!alive || !ActiveInHierarchy()) return;
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Awaken();
}

}  // namespace engine
