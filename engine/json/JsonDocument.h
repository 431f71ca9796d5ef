#pragma once
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/json/JsonText.h"
#include "engine/json/JsonValue.h"

namespace engine {

// A parsed data table: a JSON array of row objects, kept with the address it was loaded from so
// that every error can say which asset it is about. Values taken from it stay valid while the
// document lives (moving the document keeps them valid too).
class JsonDocument {
 public:
  // Parses the text of the asset at `asset`. Throws JsonError naming the asset, the line and the
  // column when the text is not JSON, and the asset when it is JSON but not an array.
  static JsonDocument ParseArray(std::string_view text, std::string asset);

  JsonDocument(JsonDocument&&) noexcept;
  JsonDocument& operator=(JsonDocument&&) noexcept;
  ~JsonDocument();

  const std::string& Asset() const { return *asset_; }
  std::size_t RowCount() const;
  // The row at a position (from 0). Throws JsonError when that element is not an object, so a
  // loader reads the rows before a bad one and stops there.
  JsonValue Row(std::size_t index) const;
  // The whole array, for the rare reader that walks it by hand.
  JsonValue Root() const;

  class RowIterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = JsonValue;
    using difference_type = std::ptrdiff_t;
    RowIterator(const JsonDocument* doc, std::size_t index) : doc_(doc), index_(index) {}
    JsonValue operator*() const { return doc_->Row(index_); }
    RowIterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator==(const RowIterator& other) const { return index_ == other.index_; }

   private:
    const JsonDocument* doc_;
    std::size_t index_;
  };
  RowIterator begin() const { return {this, 0}; }
  RowIterator end() const { return {this, RowCount()}; }

  // How deep arrays and objects may nest; deeper text is refused as malformed.
  static constexpr int kMaxDepth = JsonText::kMaxDepth;

 private:
  JsonDocument(std::unique_ptr<nlohmann::ordered_json> root, std::unique_ptr<std::string> asset);
  std::unique_ptr<nlohmann::ordered_json> root_;
  std::unique_ptr<std::string> asset_;
};

}  // namespace engine
