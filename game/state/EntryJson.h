#pragma once
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

// Save-file form of an inventory entry held by shared pointer (lists and slots share the very
// entry objects with the windows' caches): the entry member by member, or null for none. Reading a
// list back refuses a null element, so every entry of a loaded list exists.
namespace Data::EntryJson {

template <class T>
void ToJson(nlohmann::json& j, const std::shared_ptr<T>& entry) {
  if (entry)
    j = *entry;
  else
    j = nullptr;
}

template <class T>
void FromJson(const nlohmann::json& j, std::shared_ptr<T>& entry) {
  if (j.is_null()) throw nlohmann::json::type_error::create(302, "an entry is stored as null", &j);
  auto read = std::make_shared<T>();
  j.get_to(*read);
  entry = std::move(read);
}

// A slot may be empty: null reads back as no entry.
template <class T>
std::shared_ptr<T> FromJsonOrNone(const nlohmann::json& j) {
  if (j.is_null()) return nullptr;
  std::shared_ptr<T> entry;
  FromJson(j, entry);
  return entry;
}

}  // namespace Data::EntryJson
