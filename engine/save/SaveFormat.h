#pragma once
#include <array>
#include <concepts>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/OrderedMap.h"
#include "engine/save/SaveReader.h"
#include "engine/save/SaveRecord.h"
#include "engine/save/SaveWriter.h"

namespace engine {

// The save file's form of each value type, written straight to text and read back strictly:
//   int and the other integer types: an integral number within the type's range;
//   double, float: a finite number (one beyond a float's range is no float);
//   bool: true or false; std::string: a string; an enumeration: its number;
//   std::vector: a list with every element in order; std::array: a list of exactly its size;
//   engine::OrderedMap: a list of [key, value] pairs in the map's order, each key once;
//   std::optional: the value, or null for none;
//   std::shared_ptr: the pointee (an entry shared with the windows' caches), never null, except in
//     a std::array of them (equipment slots), where null is an empty slot;
//   a record declared with SaveFields (SaveRecord.h): {"member": value, ...}.
// Any other type goes through the JSON library's own to_json/from_json.
//
// Write appends the value's text; Read throws SaveReader::Error (or, for a type of the library's,
// the library's exception) for a stored value that is not exactly one of the type.
template <class T>
struct SaveFormat {
  static void Write(SaveWriter& w, const T& value) { w.Json(nlohmann::json(value)); }
  static void Read(const nlohmann::json& j, T& out) { out = j.template get<T>(); }
};

template <>
struct SaveFormat<bool> {
  static void Write(SaveWriter& w, bool value) { w.Bool(value); }
  static void Read(const nlohmann::json& j, bool& out) { out = SaveReader::Flag(j); }
};

template <std::integral T>
  requires(sizeof(T) < sizeof(long long) || std::is_signed_v<T>)
struct SaveFormat<T> {
  static void Write(SaveWriter& w, T value) {
    if constexpr (std::is_signed_v<T>)
      w.Int(value);
    else
      w.Unsigned(value);
  }
  static void Read(const nlohmann::json& j, T& out) {
    out = static_cast<T>(SaveReader::Integer(j, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  }
};

template <class T>
  requires(std::is_same_v<T, double> || std::is_same_v<T, float>)
struct SaveFormat<T> {
  static void Write(SaveWriter& w, T value) {
    if constexpr (std::is_same_v<T, float>)
      w.Float(value);
    else
      w.Double(value);
  }
  static void Read(const nlohmann::json& j, T& out) {
    out = static_cast<T>(SaveReader::Number(j, std::numeric_limits<T>::max()));
  }
};

template <class T>
  requires std::is_enum_v<T>
struct SaveFormat<T> {
  using Number = std::underlying_type_t<T>;
  static void Write(SaveWriter& w, T value) { SaveFormat<Number>::Write(w, static_cast<Number>(value)); }
  static void Read(const nlohmann::json& j, T& out) {
    Number number{};
    SaveFormat<Number>::Read(j, number);
    out = static_cast<T>(number);
  }
};

template <>
struct SaveFormat<std::string> {
  static void Write(SaveWriter& w, const std::string& value) { w.Text(value); }
  static void Read(const nlohmann::json& j, std::string& out) { out = SaveReader::Text(j); }
};

// What an optional value or a shared entry holds, or null.
template <class T, class Holder>
void SaveOrNull(SaveWriter& w, const Holder& holder) {
  if (holder)
    SaveFormat<T>::Write(w, *holder);
  else
    w.Null();
}

template <class T>
struct SaveFormat<std::optional<T>> {
  static void Write(SaveWriter& w, const std::optional<T>& value) { SaveOrNull<T>(w, value); }
  static void Read(const nlohmann::json& j, std::optional<T>& out) {
    if (j.is_null()) {
      out.reset();
      return;
    }
    T value{};
    SaveFormat<T>::Read(j, value);
    out = std::move(value);
  }
};

template <class T>
struct SaveFormat<std::shared_ptr<T>> {
  static void Write(SaveWriter& w, const std::shared_ptr<T>& value) { SaveOrNull<T>(w, value); }
  static void Read(const nlohmann::json& j, std::shared_ptr<T>& out) {
    if (j.is_null()) SaveReader::Wrong("一项", j);
    auto read = std::make_shared<T>();
    SaveFormat<T>::Read(j, *read);
    out = std::move(read);
  }
};

// The list forms, element by element.
struct SaveList {
  template <class Range, class WriteOne>
  static void Write(SaveWriter& w, const Range& range, WriteOne&& one) {
    w.Open('[');
    bool first = true;
    for (const auto& element : range) {
      if (!first) w.Comma();
      first = false;
      one(element);
    }
    w.Close(']');
  }
  template <class T>
  static void WriteAll(SaveWriter& w, const T& range) {
    Write(w, range, [&w](const auto& element) {
      SaveFormat<std::remove_cvref_t<decltype(element)>>::Write(w, element);
    });
  }
};

template <class T, class A>
struct SaveFormat<std::vector<T, A>> {
  static void Write(SaveWriter& w, const std::vector<T, A>& value) {
    SaveList::Write(w, value, [&w](const T& element) { SaveFormat<T>::Write(w, element); });
  }
  static void Read(const nlohmann::json& j, std::vector<T, A>& out) {
    const auto& list = SaveReader::List(j);
    std::vector<T, A> read;
    read.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
      SaveReader::At(i, [&] {
        T element{};
        SaveFormat<T>::Read(list[i], element);
        read.push_back(std::move(element));
      });
    out = std::move(read);
  }
};

template <class T, std::size_t N>
struct SaveFormat<std::array<T, N>> {
  static void Write(SaveWriter& w, const std::array<T, N>& value) { SaveList::WriteAll(w, value); }
  static void Read(const nlohmann::json& j, std::array<T, N>& out) {
    const auto& list = SaveReader::List(j, N);
    std::array<T, N> read{};
    for (std::size_t i = 0; i < N; ++i) SaveReader::At(i, [&] { SaveFormat<T>::Read(list[i], read[i]); });
    out = std::move(read);
  }
};

// Slots: a fixed number of places, each holding an entry or nothing (null).
template <class T, std::size_t N>
struct SaveFormat<std::array<std::shared_ptr<T>, N>> {
  using Slots = std::array<std::shared_ptr<T>, N>;
  static void Write(SaveWriter& w, const Slots& value) { SaveList::WriteAll(w, value); }
  static void Read(const nlohmann::json& j, Slots& out) {
    const auto& list = SaveReader::List(j, N);
    Slots read;
    for (std::size_t i = 0; i < N; ++i)
      if (!list[i].is_null()) SaveReader::At(i, [&] { SaveFormat<std::shared_ptr<T>>::Read(list[i], read[i]); });
    out = std::move(read);
  }
};

template <class K, class V, class H, class E>
struct SaveFormat<OrderedMap<K, V, H, E>> {
  using Map = OrderedMap<K, V, H, E>;
  static void Write(SaveWriter& w, const Map& value) {
    SaveList::Write(w, value, [&w](const typename Map::Entry& entry) {
      w.Open('[');
      SaveFormat<K>::Write(w, entry.first);
      w.Comma();
      SaveFormat<V>::Write(w, entry.second);
      w.Close(']');
    });
  }
  static void Read(const nlohmann::json& j, Map& out) {
    const auto& list = SaveReader::List(j);
    Map read;
    for (std::size_t i = 0; i < list.size(); ++i)
      SaveReader::At(i, [&] {
        const auto& pair = SaveReader::List(list[i], 2);
        K key{};
        V value{};
        SaveReader::At(std::size_t{0}, [&] { SaveFormat<K>::Read(pair[0], key); });
        SaveReader::At(std::size_t{1}, [&] { SaveFormat<V>::Read(pair[1], value); });
        if (!read.TryAdd(key, std::move(value))) SaveReader::Wrong("每个键只出现一次", pair[0]);
      });
    out = std::move(read);
  }
};

template <SaveRecordType T>
struct SaveFormat<T> {
  static constexpr auto kRecord = SaveFields(SaveTag<T>{});

  static void Write(SaveWriter& w, const T& value) {
    w.Open('{');
    bool first = true;
    std::apply(
        [&](const auto&... field) {
          ((w.Member(field.name, first), first = false, WriteMember(w, value.*field.member)), ...);
        },
        kRecord.fields);
    w.Close('}');
  }
  static void Read(const nlohmann::json& j, T& out) {
    if (!j.is_object()) SaveReader::Wrong("记录", j);
    std::apply(
        [&](const auto&... field) {
          (ReadMember(field.name, SaveReader::Member(j, field.name), out.*field.member), ...);
        },
        kRecord.fields);
  }

 private:
  template <class M>
  static void WriteMember(SaveWriter& w, const M& member) {
    SaveFormat<M>::Write(w, member);
  }
  template <class M>
  static void ReadMember(const char* name, const nlohmann::json& j, M& member) {
    SaveReader::At(name, [&] { SaveFormat<M>::Read(j, member); });
  }
};

}  // namespace engine
