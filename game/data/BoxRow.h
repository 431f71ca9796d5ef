#pragma once
#include <functional>
#include <utility>

namespace BoxType {

// The base of a row type of the data editor's table store: a row tells one attached handler
// whenever one of its values changes.
class BoxRow {
 public:
  using ValueChanged = std::function<void(BoxRow& row)>;

  virtual ~BoxRow() = default;

  // Attaches the handler (an empty one detaches it).
  void SetValueChanged(ValueChanged handler) { valueChanged_ = std::move(handler); }

 protected:
  BoxRow() = default;
  BoxRow(const BoxRow&) = default;
  BoxRow& operator=(const BoxRow&) = default;

  // Stores `value` and tells the handler, unless the field already holds it.
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    if (valueChanged_) valueChanged_(*this);
  }

 private:
  ValueChanged valueChanged_;
};

}  // namespace BoxType
