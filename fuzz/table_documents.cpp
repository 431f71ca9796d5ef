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
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>


#include "engine/Engine.h"
#include "engine/tasks/Task.h"
#include "fuzz/ScratchFolder.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/events/EventManager.h"

namespace {

namespace fs = std::filesystem;

// Far more game time than both drivers wait in all (under 3 s): a load still running then hangs.
constexpr int kFrameRate = 20;
constexpr int kMaxFrames = 60 * kFrameRate;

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

struct Outcome {
  bool done = false;
  std::optional<bool> result;
  std::optional<std::string> error;
  bool unknownError = false;
};

// Internal linkage: clang 14 cannot emit an inline (shared) coroutine in this build.
engine::Task<void> AwaitInto(engine::Task<bool> load, Outcome& out) {
  try {
    out.result = co_await load;
  } catch (const std::exception& e) {
    out.error = e.what();
  } catch (...) {
    out.unknownError = true;
  }
  out.done = true;
}

// An engine over a scratch content folder.
class Content {
 public:
  Content() : folder_(fuzzing::ScratchFolder("table_documents")), engine_(Options(folder_)) { engine_.GetLoop().SetTargetFrameRate(kFrameRate); }
  ~Content() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  Outcome Load(const std::string& address, const char* text, std::size_t size) {
    fs::path file = folder_ / (address + ".json");
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(text, static_cast<std::streamsize>(size));
    Outcome out;
    {
      engine::Task<void> run =
          AwaitInto(address.starts_with("JsonL2/") ? Sys::JsReader::InitData() : Data::JsonReader::InitData(), out);
      for (int frame = 0; frame < kMaxFrames && !out.done; ++frame) engine_.GetLoop().RunFrames(1);
    }
    std::error_code ec;
    fs::remove(file, ec);
    Sys::JsReader::ClearForTests();
    Data::JsonReader::ClearForTests();
    EventManager::ResetForTests();
    return out;
  }

 private:
  static engine::Engine::Options Options(const fs::path& folder) {
    engine::Engine::Options options;
    options.contentDir = folder;
    return options;
  }

  fs::path folder_;
  engine::Engine engine_;
};

[[noreturn]] void Fail(const std::string& address, const std::string& what) {
  std::fprintf(stderr, "table_documents: %s: %s\n", address.c_str(), what.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::string> addresses = Addresses();
  static Content content;
  const char* text = reinterpret_cast<const char*>(data);
  const char* end = text + size;
  const char* newline = std::find(text, end, '\n');
  if (newline == end) return 0;
  std::string address(text, newline);
  if (std::find(addresses.begin(), addresses.end(), address) == addresses.end()) return 0;

  Outcome out = content.Load(address, newline + 1, static_cast<std::size_t>(end - newline - 1));
  if (!out.done) Fail(address, "the load did not end");
  if (out.unknownError) Fail(address, "the load ended with an error of no standard type");
  if (out.error && out.error->find(address) == std::string::npos)
    Fail(address, "the load ended with an error that does not name the table: " + *out.error);
  if (!out.error && out.result != true) Fail(address, "the load ended without true and without an error");
  return 0;
}
