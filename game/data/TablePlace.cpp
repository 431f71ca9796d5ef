/*
 * Keeps a per-thread stack of the cells being read, whose top is the current place.
 */
#include "game/data/TablePlace.h"

#include <utility>
#include <vector>

namespace Data {
namespace {

thread_local std::vector<const TablePlace*> open;

}  // namespace

TablePlace::TablePlace(TableError::Row row, std::string column, std::optional<std::string> cell, std::string note)
    : row_(std::move(row)), column_(std::move(column)), cell_(std::move(cell)), note_(std::move(note)) {}

std::string TablePlace::Describe(const std::string& message) const {
  return TableError(row_, column_, cell_, note_.empty() ? message : note_ + ": " + message).what();
}

// Only the address is kept, so the place must outlive its scope.
TablePlace::Scope::Scope(const TablePlace& place) { open.push_back(&place); }

// Removes whatever is on top, so scopes must close in reverse order of opening.
TablePlace::Scope::~Scope() { open.pop_back(); }

const TablePlace* TablePlace::Current() { return open.empty() ? nullptr : open.back(); }

}  // namespace Data
