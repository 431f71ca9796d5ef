/*
 * Loads templates through a cache and attaches state machines that share the cached story. A
 * failed load is cached with its errors, so a later Attach logs them again without reading the
 * file.
 */
#include "engine/fsm/TemplateLibrary.h"

#include <exception>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/StateMachine.h"
#include "engine/fsm/TemplateCheck.h"

namespace engine::fsm {

const TemplateLibrary::Loaded& TemplateLibrary::Load(const std::string& path) {
  if (auto it = cache_.find(path); it != cache_.end()) return it->second;
  Loaded loaded;
  try {
    auto text = Assets::Current().LoadText(path);
    if (!text)
      loaded.report.Error(path + ": no such template (" + path + ".json under the content folder)");
    else
      loaded.story = TemplateCheck::Check(*text, path, registry_, registry_.Lookups(), loaded.report);
  } catch (const std::exception& e) {
    loaded.report.Error(e.what());
  }
  // std::map does not move its elements, so the returned reference stays good as more templates
  // are added.
  return cache_.emplace(path, std::move(loaded)).first->second;
}

StateMachine* TemplateLibrary::Attach(GameObject& object, const std::string& path) {
  const Loaded& loaded = Load(path);
  if (!loaded.story) {
    loaded.report.Log();
    return nullptr;
  }
  // The lookup adds a false entry the first time.
  if (!warned_[path]) loaded.report.Log();
  warned_[path] = true;
  return &object.AddComponent<StateMachine>(loaded.story);
}

}  // namespace engine::fsm
