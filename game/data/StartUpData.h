#pragma once
#include "engine/tasks/Task.h"
#include "game/data/TableFailures.h"

namespace Data {

// The data part of the start-up, in one place: the quality frame sprites, both table drivers (the
// old format first) and the lists built over the loaded tables, with their range checks. The
// start-up runs the steps with the save in between; the content check runs them all in a row and
// has every failing table reported, so that a content set that checks clean also starts.
class StartUpData {
 public:
  StartUpData() = delete;

  // The quality frame sprites through the running asset service (GlobalData::PreLoad).
  static void LoadPictures();
  // Both table drivers; their progress goes out on the bus from 5 to 70 percent.
  static engine::Task<> LoadTables(TableFailures failures = {});
  // What is built over the loaded tables (GlobalData::LastLoad), and the story registry; its failure
  // is handled as a failing table's.
  static void Join(TableFailures failures = {});
  // Every step above in the start-up's order.
  static engine::Task<> LoadAll(TableFailures failures);
};

}  // namespace Data
