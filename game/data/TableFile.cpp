/*
 * Loads a table's text by address and parses it into rows, keeping the address for error messages.
 */
#include "game/data/TableFile.h"

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"

namespace Data {

std::optional<TableFile> TableFile::Open(std::string_view tag, const std::string& address) {
  std::optional<std::string> text = engine::Assets::Current().LoadText(address);
  // Only an absent text ends here; one that is present but empty goes on to Parse.
  if (!text) {
    engine::Log::Error("[{0}] {1} 表不存在!", tag, address);
    return std::nullopt;
  }
  return Parse(*text, address);
}

TableFile TableFile::Parse(std::string_view text, std::string address) {
  return TableFile(engine::JsonDocument::ParseArray(text, std::move(address)));
}

}  // namespace Data
