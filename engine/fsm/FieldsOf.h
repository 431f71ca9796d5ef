#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/fsm/Field.h"
#include "engine/fsm/FieldSet.h"

namespace engine::fsm {

// Declares the fields of an action class (or of a record) T, each bound to a data member of T:
//
//   registry.Add<给予物品>("Fsm.Town.给予物品", Host::Town, Sends::Nothing, Finishes::Never)
//       .Int("物品id", &给予物品::物品id).Ids("item")
//       .Int("物品数量", &给予物品::物品数量);
//
// A field given a default may be left out of a template. An event or a list held in a std::optional
// may be left out too and stays unset then. Member fields take a registered enumeration's name.
template <class T>
class FieldsOf {
 public:
  explicit FieldsOf(FieldSet& set) : set_(set) {}

  template <class V>
  FieldsOf& Int(std::string name, V T::*member) {
    return Plain(std::move(name), FieldType::Int, member, std::optional<V>{});
  }
  template <class V>
  FieldsOf& Int(std::string name, V T::*member, std::type_identity_t<V> byDefault) {
    return Plain(std::move(name), FieldType::Int, member, std::optional<V>(std::move(byDefault)));
  }
  FieldsOf& Float(std::string name, float T::*member) {
    return Plain(std::move(name), FieldType::Float, member, std::optional<float>{});
  }
  FieldsOf& Float(std::string name, float T::*member, float byDefault) {
    return Plain(std::move(name), FieldType::Float, member, std::optional<float>(byDefault));
  }
  FieldsOf& Text(std::string name, std::string T::*member) {
    return Plain(std::move(name), FieldType::Text, member, std::optional<std::string>{});
  }
  FieldsOf& Text(std::string name, std::string T::*member, std::string byDefault) {
    return Plain(std::move(name), FieldType::Text, member, std::optional<std::string>(std::move(byDefault)));
  }
  template <class E>
  FieldsOf& Member(std::string name, E T::*member, std::string enumeration) {
    Plain(std::move(name), FieldType::Member, member, std::optional<E>{});
    set_.fields.back().enumeration = std::move(enumeration);
    return *this;
  }
  template <class E>
  FieldsOf& Member(std::string name, E T::*member, std::string enumeration, std::type_identity_t<E> byDefault) {
    Plain(std::move(name), FieldType::Member, member, std::optional<E>(byDefault));
    set_.fields.back().enumeration = std::move(enumeration);
    return *this;
  }
  // An event of the state's transitions; held in a std::optional it may be left unset.
  template <class S>
  FieldsOf& Event(std::string name, S T::*member) {
    return Plain(std::move(name), FieldType::Event, member, std::optional<S>{});
  }
  // A list of records R (a std::vector<R>, or a std::optional of one that may be left out), each
  // record's fields declared by `describe`.
  template <class R, class L>
  FieldsOf& Records(std::string name, L T::*member, const std::function<void(FieldsOf<R>&)>& describe) {
    auto record = std::make_shared<FieldSet>();
    FieldsOf<R> inner(*record);
    describe(inner);
    Field f = Declare<L>(std::move(name), FieldType::Records);
    f.record = record;
    f.apply = [member, record](void* object, const nlohmann::ordered_json* value) {
      if (!value) return;
      std::vector<R> list;
      for (const auto& item : *value) {
        R r{};
        record->ApplyTo(&r, item);
        list.push_back(std::move(r));
      }
      static_cast<T*>(object)->*member = std::move(list);
    };
    set_.fields.push_back(std::move(f));
    return *this;
  }
  // A list of an enumeration's members (a std::vector, or a std::optional of one).
  template <class L>
  FieldsOf& Members(std::string name, L T::*member, std::string enumeration) {
    Field f = Declare<L>(std::move(name), FieldType::Members);
    f.enumeration = std::move(enumeration);
    f.apply = [member](void* object, const nlohmann::ordered_json* value) {
      if (!value) return;
      Bare<L> list;
      for (const auto& item : *value) list.push_back(Convert<typename Bare<L>::value_type>(item));
      static_cast<T*>(object)->*member = std::move(list);
    };
    set_.fields.push_back(std::move(f));
    return *this;
  }
  // The last field's values are ids of a kind the game's tables hold ("item", "role"): the checks
  // ask the game's lookup for that kind whether a row has them.
  FieldsOf& Ids(std::string kind) {
    if (set_.fields.empty()) throw std::logic_error("Ids() names the kind of a field declared before it");
    set_.fields.back().idKind = std::move(kind);
    return *this;
  }

 private:
  template <class V>
  struct Unwrap {
    using type = V;
    static constexpr bool optional = false;
  };
  template <class V>
  struct Unwrap<std::optional<V>> {
    using type = V;
    static constexpr bool optional = true;
  };
  template <class V>
  using Bare = typename Unwrap<V>::type;

  template <class V>
  static V Convert(const nlohmann::ordered_json& j) {
    if constexpr (std::is_enum_v<V> || std::is_integral_v<V>) {
      return static_cast<V>(j.get<std::int64_t>());
    } else if constexpr (std::is_floating_point_v<V>) {
      return static_cast<V>(j.get<double>());
    } else {
      return j.get<V>();
    }
  }

  template <class V>
  static Field Declare(std::string name, FieldType type) {
    Field f;
    f.name = std::move(name);
    f.type = type;
    f.required = !Unwrap<V>::optional;
    return f;
  }

  template <class V, class D>
  FieldsOf& Plain(std::string name, FieldType type, V T::*member, std::optional<D> byDefault) {
    Field f = Declare<V>(std::move(name), type);
    if (byDefault) f.required = false;
    f.apply = [member, byDefault](void* object, const nlohmann::ordered_json* value) {
      T& t = *static_cast<T*>(object);
      if (value)
        t.*member = Convert<Bare<V>>(*value);
      else if (byDefault)
        t.*member = *byDefault;
    };
    set_.fields.push_back(std::move(f));
    return *this;
  }

  FieldSet& set_;
};

}  // namespace engine::fsm
