#include "engine/input/Raycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

bool StopsPresses(const GameObject& o) {
  for (const auto& c : o.Components())
    if (c->enabled && c->IsRaycastTarget()) return true;
  return false;
}

bool HandlesPointer(const GameObject& o) {
  for (const auto& c : o.Components())
    if (c->enabled && c->HandlesPointer()) return true;
  return false;
}

// Walks the tree in drawing order; the last hit wins. Subtrees whose canvas groups let presses
// through are skipped whole, and so is a scroll view's inside for a press outside the view: its
// content shows only within it.
void Walk(GameObject& o, Vec2 p, GameObject*& best) {
  if (!o.ActiveSelf()) return;
  if (auto* g = o.GetComponent<CanvasGroup>(); g && !g->blocksRaycasts) return;
  const bool inside = o.WorldRect().Contains(p);
  if (o.Parent() && StopsPresses(o) && inside) best = &o;
  if (auto* view = o.GetComponent<ScrollView>(); view && view->enabled && !inside) return;
  for (std::size_t i = 0; i < o.ChildCount(); ++i) Walk(*o.Child(i), p, best);
}

}  // namespace

GameObject* Raycaster::Hit(const Scene& scene, Vec2 point) {
  GameObject* best = nullptr;
  Walk(const_cast<GameObject&>(scene.Root()), point, best);
  return best;
}

GameObject* Raycaster::HandlerFor(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->Parent())
    if (HandlesPointer(*o)) return o;
  return nullptr;
}

bool Raycaster::Reachable(const GameObject& object) {
  if (!object.ActiveInHierarchy()) return false;
  for (const GameObject* o = &object; o; o = o->Parent())
    if (auto* g = o->GetComponent<CanvasGroup>(); g && !g->blocksRaycasts) return false;
  return true;
}

bool Raycaster::WouldReceiveClick(const Scene& scene, GameObject& object) {
  if (!Reachable(object)) return false;
  GameObject* hit = Hit(scene, object.WorldRect().Center());
  return hit && HandlerFor(&object) == &object && HandlerFor(hit) == &object;
}

}  // namespace engine
