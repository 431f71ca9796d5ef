// Puts arbitrary bytes into a content folder as the text of one data table and runs the loading
// driver that reads it (Sys::JsReader for the new-format tables under "JsonL2/", Data::JsonReader
// for the old-format ones under "Json/") on the virtual clock, the other tables missing. An input
// is the table's address on its first line ("JsonL2/goods/equip"), then the table's text; an
// input whose first line names no table is skipped.
//
// The load must end, and end either with true or with an error (a std::exception) whose message
// names the table's address, so that whoever fixes the table knows where to look. A hang, a crash,
// undefined behaviour or any other error is a finding.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/ScratchContent.h"
#include "game/data/GlobalData.h"

namespace {

// Every table address the two drivers read.
std::vector<std::string> Addresses() {
  std::vector<std::string> out;
  for (const char* table :
       {"Character/role", "Character/enemy", "goods/talent", "goods/ach", "goods/buff", "goods/guwu", "goods/equip",
        "goods/food", "goods/gift", "Place/Residential", "Place/mark", "Place/square", "Place/School",
        "Place/association", "Place/location", "economy/libaoma", "economy/zuzhou", "economy/probability",
        "economy/guwu_guaji", "economy/gold_shenyuan", "economy/gold_guwu", "economy/gold_jinglian", "end/day",
        "end/Task"})
    out.push_back(std::string("JsonL2/") + table);
  out.push_back("Json/place/npc");
  for (const auto& [name, scene] : Data::GlobalData::TownList) out.push_back("Json/Town/" + name);
  for (const std::string& name : Data::GlobalData::NumericalFileList) out.push_back("Json/Numerical/" + name);
  for (const std::string& name : Data::GlobalData::AbyssList) out.push_back("Json/abyss/" + name);
  return out;
}

[[noreturn]] void Fail(const std::string& address, const std::string& what) {
  std::fprintf(stderr, "table_documents: %s: %s\n", address.c_str(), what.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::string> addresses = Addresses();
  static fuzzing::ScratchContent content("table_documents");
  const char* text = reinterpret_cast<const char*>(data);
  const char* end = text + size;
  const char* newline = std::find(text, end, '\n');
  if (newline == end) return 0;
  std::string address(text, newline);
  if (std::find(addresses.begin(), addresses.end(), address) == addresses.end()) return 0;

  const char* table = newline + 1;
  fuzzing::ScratchContent::Outcome out = content.Load(address, table, static_cast<std::size_t>(end - table));
  if (!out.done) Fail(address, "the load did not end");
  if (out.unknownError) Fail(address, "the load ended with an error of no standard type");
  if (out.error && out.error->find(address) == std::string::npos)
    Fail(address, "the load ended with an error that does not name the table: " + *out.error);
  if (!out.error && out.result != true) Fail(address, "the load ended without true and without an error");
  return 0;
}
