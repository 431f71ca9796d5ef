#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace engine::fsm {

// What the game's tables hold, per id kind ("item", "role"), for the checks of fields declared
// with Ids(kind). A kind without a lookup is not checked.
class IdLookups {
 public:
  using Has = std::function<bool(std::int64_t id)>;
  struct Lookup {
    std::string what;  // how a message names a row of that kind: "loot item"
    Has has;
  };

  void Add(std::string kind, std::string what, Has has) { lookups_[std::move(kind)] = {std::move(what), std::move(has)}; }
  // Stops checking a kind (the content check does so for a table that failed to load: its own error
  // says what is wrong, and every id of it would be reported missing too).
  void Remove(const std::string& kind) { lookups_.erase(kind); }
  const Lookup* Find(const std::string& kind) const {
    auto it = lookups_.find(kind);
    return it == lookups_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Lookup> lookups_;
};

}  // namespace engine::fsm
