#pragma once
#include <cstddef>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "engine/Engine.h"
#include "engine/tasks/Task.h"
#include "fuzz/ScratchFolder.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/events/EventManager.h"

namespace fuzzing {
// Internal linkage, for the coroutine below: clang 14 cannot emit an inline (shared) one here.
namespace {

// An engine over a content folder in a scratch folder, for a fuzz target: writes one table's text
// under its address and runs the loading driver that reads it on the virtual clock, the other
// tables missing; afterwards the file is gone and the tables are empty again.
class ScratchContent {
 public:
  // How a load ended.
  struct Outcome {
    bool done = false;
    std::optional<bool> result;
    std::optional<std::string> error;  // the message of the std::exception that ended it
    bool unknownError = false;         // something else was thrown
  };

  // Coarse frames: the drivers' pauses (under 3 s of game time in all) pass in few of them.
  static constexpr int kFrameRate = 20;
  // A load still running after a minute of game time hangs.
  static constexpr int kMaxFrames = 60 * kFrameRate;

  explicit ScratchContent(const std::string& name) : folder_(ScratchFolder(name)), engine_(Options(folder_)) {
    engine_.GetLoop().SetTargetFrameRate(kFrameRate);
  }
  ~ScratchContent() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  ScratchContent(const ScratchContent&) = delete;
  ScratchContent& operator=(const ScratchContent&) = delete;

  // The new-format driver (Sys::JsReader) for an address under "JsonL2/", the old-format one
  // (Data::JsonReader) otherwise.
  Outcome Load(const std::string& address, const char* text, std::size_t size) {
    std::filesystem::path file = folder_ / (address + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(text, static_cast<std::streamsize>(size));
    Outcome out;
    {
      engine::Task<void> run =
          AwaitInto(address.starts_with("JsonL2/") ? Sys::JsReader::InitData() : Data::JsonReader::InitData(), out);
      for (int frame = 0; frame < kMaxFrames && !out.done; ++frame) engine_.GetLoop().RunFrames(1);
    }
    std::error_code ec;
    std::filesystem::remove(file, ec);
    Sys::JsReader::ClearForTests();
    Data::JsonReader::ClearForTests();
    EventManager::ResetForTests();
    return out;
  }

 private:
  static engine::Engine::Options Options(const std::filesystem::path& folder) {
    engine::Engine::Options options;
    options.contentDir = folder;
    return options;
  }

  static engine::Task<void> AwaitInto(engine::Task<bool> load, Outcome& out) {
    try {
      out.result = co_await load;
    } catch (const std::exception& e) {
      out.error = e.what();
    } catch (...) {
      out.unknownError = true;
    }
    out.done = true;
  }

  std::filesystem::path folder_;
  engine::Engine engine_;
};

}  // namespace
}  // namespace fuzzing
