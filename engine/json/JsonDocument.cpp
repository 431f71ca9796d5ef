#include "engine/json/JsonDocument.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/json/JsonError.h"

namespace engine {
namespace {

struct LineColumn {
  std::size_t line = 1;
  std::size_t column = 1;
};

// nlohmann reports the count of bytes read up to and including the offending one; lines and
// columns count from 1, columns in characters so that Chinese text reads right.
LineColumn Locate(std::string_view text, std::size_t bytesRead) {
  std::size_t at = std::min(bytesRead == 0 ? 0 : bytesRead - 1, text.size());
  LineColumn where;
  for (std::size_t i = 0; i < at; ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++where.line;
      where.column = 1;
    } else if ((c & 0xC0) != 0x80) {
      ++where.column;
    }
  }
  return where;
}

// The reason part of nlohmann's message, without its own prefix and position.
std::string Reason(const nlohmann::ordered_json::parse_error& e) {
  std::string what = e.what();
  auto colon = what.find(": ", what.find("parse error"));
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

JsonDocument::JsonDocument(std::unique_ptr<nlohmann::ordered_json> root, std::unique_ptr<std::string> asset)
    : root_(std::move(root)), asset_(std::move(asset)) {}
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonDocument JsonDocument::ParseArray(std::string_view text, std::string asset) {
  auto name = std::make_unique<std::string>(std::move(asset));
  auto root = std::make_unique<nlohmann::ordered_json>();
  auto limitDepth = [&](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
    if (depth > kMaxDepth) throw JsonError(fmt::format("{}: nested deeper than {} levels", *name, kMaxDepth));
    return true;
  };
  try {
    *root = nlohmann::ordered_json::parse(text.begin(), text.end(), limitDepth);
  } catch (const nlohmann::ordered_json::parse_error& e) {
    LineColumn at = Locate(text, e.byte);
    throw JsonError(fmt::format("{}: parse error at line {}, column {}: {}", *name, at.line, at.column, Reason(e)));
  }
  if (!root->is_array()) throw JsonError(fmt::format("{}: the table is not a JSON array", *name));
  return JsonDocument(std::move(root), std::move(name));
}

std::size_t JsonDocument::RowCount() const { return root_->size(); }

JsonValue JsonDocument::Row(std::size_t index) const {
  if (index >= root_->size()) throw JsonError(fmt::format("{}: there is no row {}", *asset_, index + 1));
  JsonValue row(&(*root_)[index], asset_.get(), index, {});
  if (!row.IsObject()) throw JsonError(fmt::format("{}, row {}: the row is not an object", *asset_, index + 1));
  return row;
}

JsonValue JsonDocument::Root() const { return JsonValue(root_.get(), asset_.get(), JsonValue::kNoRow, {}); }

}  // namespace engine
