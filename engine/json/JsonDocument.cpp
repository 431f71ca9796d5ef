/*
 * Holds a parsed JSON table with its name and hands out views of its rows, throwing JsonError with
 * that name when the text or a row is unusable.
 */
#include "engine/json/JsonDocument.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/json/JsonError.h"
#include "engine/json/JsonText.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

}  // namespace

// Both live on the heap, so their addresses stay the same when the document is moved; the
// JsonValues are given raw pointers to them.
JsonDocument::JsonDocument(std::unique_ptr<nlohmann::ordered_json> root, std::unique_ptr<std::string> asset)
    : root_(std::move(root)), asset_(std::move(asset)) {}
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonDocument JsonDocument::ParseArray(std::string_view text, std::string asset) {
  auto name = std::make_unique<std::string>(std::move(asset));
  auto root = std::make_unique<Json>();
  JsonText::Failure failure;
  if (!JsonText::Parse(text, *root, failure)) {
    if (failure.tooDeep) throw JsonError(fmt::format("{}: nested deeper than {} levels", *name, kMaxDepth));
    throw JsonError(
        fmt::format("{}: parse error at line {}, column {}: {}", *name, failure.line, failure.column, failure.reason));
  }
  // Only the outer array is checked here; whether a row is an object is found out when Row asks
  // for it.
  if (!root->is_array()) throw JsonError(fmt::format("{}: the table is not a JSON array", *name));
  return JsonDocument(std::move(root), std::move(name));
}

std::size_t JsonDocument::RowCount() const { return root_->size(); }

JsonValue JsonDocument::Row(std::size_t index) const {
  // Indexes count from 0 and messages from 1: with three rows, Row(3) throws "there is no row 4".
  if (index >= root_->size()) throw JsonError(fmt::format("{}: there is no row {}", *asset_, index + 1));
  JsonValue row(&(*root_)[index], asset_.get(), index, {});
  if (!row.IsObject()) throw JsonError(fmt::format("{}, row {}: the row is not an object", *asset_, index + 1));
  return row;
}

JsonValue JsonDocument::Root() const { return JsonValue(root_.get(), asset_.get(), JsonValue::kNoRow, {}); }

}  // namespace engine
