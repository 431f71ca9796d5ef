#pragma once
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/data/ExcelCell.h"

namespace Data {

// A record class that CSV tables can fill, known by its name: how to make an empty record and its
// properties by name, each with the conversion of a cell into it. A property whose type has no
// conversion stays unset and warns each time a cell would fill it. Classes are registered once,
// process-wide, and the CSV reader finds them by name.
class ExcelRecordClass {
 public:
  using Setter = std::function<void(std::any& record, const std::string& cell)>;
  struct PropertyInfo {
    std::string name;
    Setter set;  // throws CellError for a cell that does not convert
  };

  // A class whose records are default-made values of T.
  template <class T>
  static ExcelRecordClass Of(std::string name) {
    return ExcelRecordClass(std::move(name), [] { return std::any(T{}); });
  }

  // Adds the property `name` stored in `member`.
  template <class T, class M>
  ExcelRecordClass& Property(std::string name, M T::*member) {
    Setter set;
    if constexpr (ExcelCell::Knows<M>()) {
      set = [member](std::any& record, const std::string& cell) {
        std::any_cast<T&>(record).*member = ExcelCell::Convert<M>(cell);
      };
    } else {
      set = [type = TypeName(typeid(M)), base = Category<M>()](std::any&, const std::string&) {
        WarnUnknown(type, base);
      };
    }
    properties_.push_back({std::move(name), std::move(set)});
    return *this;
  }

  const std::string& Name() const { return name_; }
  const std::vector<PropertyInfo>& Properties() const { return properties_; }
  std::any Make() const { return make_(); }

  // Makes the class known by its name, replacing a class registered under the same name.
  static void Register(ExcelRecordClass recordClass);
  // The registered class of this name, or null.
  static const ExcelRecordClass* Find(std::string_view name);

 private:
  ExcelRecordClass(std::string name, std::function<std::any()> make)
      : name_(std::move(name)), make_(std::move(make)) {}

  // What kind of type M is, where a language with single inheritance would name its base type.
  template <class M>
  static const char* Category() {
    if constexpr (std::is_enum_v<M>) return "enum";
    else if constexpr (std::is_class_v<M>) return "class";
    else if constexpr (std::is_arithmetic_v<M>) return "arithmetic";
    else return "other";
  }
  static std::string TypeName(const std::type_info& type);
  static void WarnUnknown(const std::string& type, const char* base);

  std::string name_;
  std::function<std::any()> make_;
  std::vector<PropertyInfo> properties_;
};

}  // namespace Data
