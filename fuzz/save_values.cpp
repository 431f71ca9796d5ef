// Stores arbitrary text as one key's value, the way a damaged or hand-edited save file holds it,
// and reads it back through SaveStore::Load as every type the game saves. Load must never throw or
// run into undefined behaviour, and it yields either the default or a value that says exactly what
// was stored: saved again, every member it read is the stored one (numbers compare by value; bought
// attribute points may come clamped into their range), and it loads back as itself. Anything else
// aborts with the type, what was read and the stored text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/OrderedMap.h"
#include "engine/save/OrderedMapJson.h"
#include "engine/save/SaveFormat.h"
#include "engine/save/SaveWriter.h"
#include "engine/save/SaveStore.h"
#include "fuzz/ScratchStore.h"
#include "game/state/AttrAllValue.h"
#include "game/state/AttrValue.h"
#include "game/state/EquipClass.h"
#include "game/state/EquipSave.h"
#include "game/state/MsgRecord.h"
#include "game/state/StackSave.h"

namespace {

using nlohmann::json;

template <class T>
using Entries = std::vector<std::shared_ptr<T>>;

constexpr const char* kKey = "Fuzz.Value";
constexpr const char* kBackKey = "Fuzz.SavedBack";

[[noreturn]] void Fail(const char* type, const std::string& what, const std::string& stored) {
  std::fprintf(stderr, "save_values: %s: %s\nstored text: %s\n", type, what.c_str(), stored.c_str());
  std::abort();
}

// Whether every member of `saved` is in `stored` with the same value: objects may hold more
// members than were read, lists hold the same elements, everything else is equal.
bool Covers(const json& saved, const json& stored) {
  if (saved.is_object()) {
    if (!stored.is_object()) return false;
    for (const auto& [name, member] : saved.items()) {
      auto found = stored.find(name);
      if (found == stored.end() || !Covers(member, *found)) return false;
    }
    return true;
  }
  if (saved.is_array()) {
    if (!stored.is_array() || stored.size() != saved.size()) return false;
    for (std::size_t i = 0; i < saved.size(); ++i)
      if (!Covers(saved[i], stored[i])) return false;
    return true;
  }
  return saved == stored;
}

// Bought attribute points read from a save are clamped into 0 to MaxPoints, so a stored count
// outside that range may read as the nearer bound.
json ClampedPoints(const json& stored) {
  json clamped = stored;
  if (!clamped.is_object()) return clamped;
  for (auto& [name, member] : clamped.items())
    if (member.is_number()) member = std::clamp(member.get<double>(), 0.0, double{Data::AttrValue::MaxPoints});
  return clamped;
}

// The value as the store writes it, read back as a document.
template <class T>
json AsJson(const T& value) {
  engine::SaveWriter writer;
  engine::SaveFormat<T>::Write(writer, value);
  return json::parse(writer.Text());
}

// `readable`, when given, is another form of the stored value that the read value may match.
template <class T>
void Check(fuzzing::ScratchStore& scratch, const char* type, const std::string& text, const T& defaultValue = T{},
           json (*readable)(const json&) = nullptr) {
  engine::SaveStore& store = scratch.Store();
  json saved, back;
  try {
    T value = store.Load(kKey, defaultValue);
    saved = AsJson(value);
    if (saved == AsJson(defaultValue)) return;
    store.Save(kBackKey, value);
    back = AsJson(store.Load(kBackKey, defaultValue));
  } catch (const std::exception& e) {
    Fail(type, std::string("escaped the store: ") + e.what(), text);
  } catch (...) {
    Fail(type, "escaped the store: an exception of no standard type", text);
  }
  json stored;
  try {
    stored = json::parse(text);
  } catch (const std::exception& e) {
    Fail(type, "read " + saved.dump() + " from a text that is no JSON value: " + e.what(), text);
  }
  if (!Covers(saved, stored) && !(readable && Covers(saved, readable(stored))))
    Fail(type, "read as " + saved.dump(), text);
  if (back != saved) Fail(type, "read as " + saved.dump() + ", saved back and read as " + back.dump(), text);
}

void CheckEveryType(fuzzing::ScratchStore& s, const std::string& text) {
  using namespace Data;
  using namespace Data::ItemData;
  Check<int>(s, "int", text);
  Check<double>(s, "float", text);
  Check<bool>(s, "bool", text, true);
  Check<std::string>(s, "text", text);
  Check<std::vector<int>>(s, "list of int", text);
  Check<std::vector<std::string>>(s, "list of text", text);
  Check<engine::OrderedMap<int, int>>(s, "map int to int", text);
  Check<engine::OrderedMap<std::string, int>>(s, "map text to int", text);
  Check<engine::OrderedMap<int, bool>>(s, "map int to bool", text);
  Check<AttrValue>(s, "AttrValue", text, AttrValue{}, ClampedPoints);
  Check<AttrAllValue>(s, "AttrAllValue", text);
  Check<EquipSave>(s, "EquipSave", text);
  Check<Entries<EquipSave>>(s, "list of EquipSave", text);
  Check<Entries<ItemSave>>(s, "list of item stacks", text);
  Check<Entries<FoodSave>>(s, "list of food stacks", text);
  Check<Entries<GiftSave>>(s, "list of gift stacks", text);
  Check<EquipClass>(s, "EquipClass", text);
  Check<engine::OrderedMap<int, std::shared_ptr<EquipClass>>>(s, "map int to EquipClass", text);
  Check<std::vector<MsgRecord>>(s, "list of MsgRecord", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzing::ScratchStore scratch("save_values");
  std::string text(reinterpret_cast<const char*>(data), size);
  scratch.WriteRaw(kKey, text);
  CheckEveryType(scratch, text);
  return 0;
}
