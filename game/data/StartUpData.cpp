/*
 * Runs the data start-up steps in order: pictures, then the old-format and new-format tables, then
 * what is built over them.
 */
#include "game/data/StartUpData.h"

#include <utility>

#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/story/StoryRegistry.h"

namespace Data {

void StartUpData::LoadPictures() { GlobalData::PreLoad(); }

engine::Task<> StartUpData::LoadTables(TableFailures failures) {
  co_await JsonReader::InitData(failures);
  co_await Sys::JsReader::InitData(failures);
}

void StartUpData::Join(TableFailures failures) {
  // Without a report a failure here is rethrown and the registry is not built; with one, it is
  // reported and the next step still runs.
  failures.Guard(GlobalData::LastLoad);
  StoryRegistry::Process();  // the story actions and the id lookups over these tables
}

engine::Task<> StartUpData::LoadAll(TableFailures failures) {
  LoadPictures();
  co_await LoadTables(failures);
  Join(std::move(failures));
}

}  // namespace Data
