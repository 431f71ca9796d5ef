#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/data/CellError.h"
#include "game/data/EnumNames.h"

namespace Data {

// The conversions of a CSV cell into a record property: text unchanged; bool, 32-bit and 64-bit
// integers and float parsed; arrays of those split on "|" with each part parsed; a named
// enumeration by member name. A cell that does not convert throws a CellError saying why.
class ExcelCell {
 public:
  static bool ToBool(std::string_view cell);
  static std::int32_t ToInt32(std::string_view cell);
  static std::int64_t ToInt64(std::string_view cell);
  static float ToFloat(std::string_view cell);
  static std::vector<std::string> Split(std::string_view cell);

  // True when Convert<M> knows the type.
  template <class M>
  static constexpr bool Knows() {
    return IsScalar<M>() || IsEnum<M>() || IsArray<M>();
  }

  template <class M>
  static M Convert(std::string_view cell) {
    if constexpr (IsArray<M>()) {
      M out;
      for (const std::string& part : Split(cell)) {
        try {
          out.push_back(Convert<typename M::value_type>(part));
        } catch (const CellError& e) {
          throw CellError("part \"" + part + "\" is " + e.what());
        }
      }
      return out;
    } else if constexpr (IsEnum<M>()) {
      if (auto member = EnumGroup::FromName<M>(cell)) return *member;
      throw CellError("not a member name of the enumeration");
    } else if constexpr (std::is_same_v<M, std::string>) {
      return std::string(cell);
    } else if constexpr (std::is_same_v<M, bool>) {
      return ToBool(cell);
    } else if constexpr (std::is_same_v<M, std::int32_t>) {
      return ToInt32(cell);
    } else if constexpr (std::is_same_v<M, std::int64_t>) {
      return ToInt64(cell);
    } else {
      static_assert(std::is_same_v<M, float>, "ExcelCell cannot convert this type");
      return ToFloat(cell);
    }
  }

 private:
  template <class M>
  static constexpr bool IsScalar() {
    return std::is_same_v<M, std::string> || std::is_same_v<M, bool> || std::is_same_v<M, std::int32_t> ||
           std::is_same_v<M, std::int64_t> || std::is_same_v<M, float>;
  }
  template <class M>
  static constexpr bool IsEnum() {
    if constexpr (std::is_enum_v<M>)
      return requires { NameTable(M{}); };
    else
      return false;
  }
  template <class M>
  static constexpr bool IsArray() {
    if constexpr (requires { typename M::value_type; }) {
      using V = typename M::value_type;
      return std::is_same_v<M, std::vector<V>> && !std::is_same_v<V, bool> && IsScalar<V>();
    } else {
      return false;
    }
  }
};

}  // namespace Data
