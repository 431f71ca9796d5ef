#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/NumberText.h"

// Name tables for the game's enumerations. Story templates and some tables name a member by its
// member name (often Chinese) or by its number; every enumeration they use declares, next to
// itself, a function `NameTable(E)` returning its members in declaration order, and the helpers
// here find it by argument lookup.
//
// An enumeration is declared with GAME_NAMED_ENUM(Name, LIST), where LIST(X) calls X(member, value)
// for each member: the members and the name table come from the one list.

namespace EnumGroup {

template <class E>
struct EnumName {
  E value;
  std::string_view name;
};

// The member with this exact member name.
template <class E>
std::optional<E> FromName(std::string_view name) {
  for (const auto& m : NameTable(E{}))
    if (m.name == name) return m.value;
  return std::nullopt;
}

// The member with this number, when the enumeration defines one.
template <class E>
std::optional<E> FromNumber(std::int32_t number) {
  for (const auto& m : NameTable(E{}))
    if (static_cast<std::int32_t>(m.value) == number) return m.value;
  return std::nullopt;
}

// A member given the way templates give it: its member name, or its number as decimal text.
template <class E>
std::optional<E> FromText(std::string_view text) {
  if (auto byName = FromName<E>(text)) return byName;
  if (auto number = engine::NumberText::ToInt32(text)) return FromNumber<E>(*number);
  return std::nullopt;
}

// The member name; empty for a number the enumeration does not define.
template <class E>
std::string_view NameOf(E value) {
  for (const auto& m : NameTable(E{}))
    if (m.value == value) return m.name;
  return {};
}

}  // namespace EnumGroup

#define GAME_ENUM_MEMBER(name, value) name = value,
#define GAME_ENUM_ENTRY(name, value) ::EnumGroup::EnumName<Self>{Self::name, #name},
#define GAME_NAMED_ENUM(Type, LIST)                                  \
  enum class Type : std::int32_t { LIST(GAME_ENUM_MEMBER) };         \
  inline std::span<const ::EnumGroup::EnumName<Type>> NameTable(Type) { \
    using Self = Type;                                               \
    static constexpr ::EnumGroup::EnumName<Self> kNames[] = {LIST(GAME_ENUM_ENTRY)}; \
    return kNames;                                                   \
  }
