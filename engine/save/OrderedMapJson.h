#pragma once
// Save-file form of the engine's ordered dictionary: a JSON array of [key, value] pairs in the
// map's order, whatever the key type, so a map read back enumerates exactly as it was saved
// (a JSON object would not keep the order), as SaveFormat writes a map. Found by
// argument-dependent lookup whenever a map goes through nlohmann's to_json/from_json: inside a
// type that SaveFormat leaves to the library.
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/OrderedMap.h"

namespace engine {

template <class K, class V, class H, class E>
void to_json(nlohmann::json& j, const OrderedMap<K, V, H, E>& map) {
  j = nlohmann::json::array();
  for (const auto& [key, value] : map) j.push_back(nlohmann::json::array({key, value}));
}

// Throws nlohmann::json::type_error when the text is not a list of pairs or a key or value has
// the wrong type, and nlohmann::json::other_error when a key comes twice.
template <class K, class V, class H, class E>
void from_json(const nlohmann::json& j, OrderedMap<K, V, H, E>& map) {
  if (!j.is_array()) throw nlohmann::json::type_error::create(302, "a map is stored as a list of pairs", &j);
  OrderedMap<K, V, H, E> read;
  for (const auto& pair : j) {
    if (!pair.is_array() || pair.size() != 2)
      throw nlohmann::json::type_error::create(302, "a map entry is stored as a [key, value] pair", &pair);
    if (!read.TryAdd(pair[0].template get<K>(), pair[1].template get<V>()))
      throw nlohmann::json::other_error::create(501, "a map key is stored twice: " + pair[0].dump(), &pair);
  }
  map = std::move(read);
}

}  // namespace engine
