// Feeds arbitrary text to every cell function of both table readers, to the condition parser and,
// when the text is a JSON array, to the row readers. A malformed cell may only ever end in the
// readers' own errors (CellError, JsonError); anything else, a crash or undefined behaviour is a
// finding. The two readers must also agree wherever they share a format.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/json/JsonDocument.h"
#include "engine/json/JsonError.h"
#include "game/data/CellError.h"
#include "game/data/CellFormat.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"

namespace {

using Data::JsonReader;
using Sys::JsReader;
using Text = std::optional<std::string>;

// Runs one call; true when it finished, false when it failed with a reader error.
template <class F>
bool Try(F&& call) {
  try {
    call();
    return true;
  } catch (const Data::CellError&) {
  } catch (const engine::JsonError&) {
  }
  return false;
}

void Check(bool holds) {
  if (!holds) std::abort();
}

void Tables() {
  for (auto [id, name] : {std::pair{101, "漓梦"}, {102, "沐橙"}, {103, "101"}}) {
    Data::RoleData::Figure role;
    role.Name = name;
    JsReader::RoleFigureList.TryAdd(id, std::move(role));
  }
  for (auto [id, name] : {std::pair{4000, "深渊诅咒"}, {4001, "中毒"}}) {
    Data::BuffTable buff;
    buff.Name = name;
    JsReader::BuffTableList.TryAdd(id, buff);
  }
}

void Cells(const Text& cell);

// Once per run: the tables the name look-ups search, and the absent cell.
void Start() {
  static bool started = false;
  if (started) return;
  started = true;
  Tables();
  Cells(std::nullopt);
}

void Cells(const Text& cell) {

  // Shared formats: both readers give the same values and fail on the same cells.
  std::pair<bool, std::vector<Data::ConditionGroup>> a, b;
  bool okA = Try([&] { a = JsReader::ProcessCondition(cell); });
  bool okB = Try([&] { b = JsonReader::ProcessCondition(cell); });
  Check(okA == okB);
  if (okA) Check(!a.second.empty() && a.second.size() == b.second.size() && a.first == b.first);

  std::vector<int> intsA, intsB;
  okA = Try([&] { intsA = JsReader::ProcessMoreArrayToInt(cell); });
  okB = Try([&] { intsB = JsonReader::ProcessMoreArrayToInt(cell); });
  Check(okA == okB && intsA == intsB);

  std::optional<std::vector<std::vector<int>>> groupsA, groupsB;
  okA = Try([&] { groupsA = JsReader::ProcessMoreArrayToIntsArray(cell); });
  okB = Try([&] { groupsB = JsonReader::ProcessMoreArrayToIntsArray(cell); });
  Check(okA == okB && groupsA == groupsB);

  std::optional<std::vector<int>> commaA, commaB;
  okA = Try([&] { commaA = JsReader::ProcessMoreArrayToInts(cell); });
  okB = Try([&] { commaB = JsonReader::ProcessMoreArrayToIntArray(cell); });
  Check(okA == okB && commaA == commaB);

  Try([&] { JsReader::ProcessMoreArrayToStr(cell); });
  Try([&] { JsReader::ProcessMoreArrayTo2Ints(cell); });
  Try([&] { JsReader::ProcessGiftMoreValue(cell); });
  Try([&] { JsReader::ProcessRoleAttr(cell); });
  Try([&] { JsonReader::ProcessMoreArrayToIntAndNull(cell); });
  Try([&] {
    auto texts = JsReader::ProcessMoreArrayToStrings(cell);
    JsReader::ProcessBuffs(texts);
    JsReader::ProcessBuffGroup(texts);
    JsReader::ProcessBuffProbability(JsReader::ProcessBuffs(texts), JsReader::ProcessMoreArrayToInt(cell));
  });
  Data::CellFormat::IntOrZero(cell);
  Data::CellFormat::AttrByNumberOrName(cell);
}

void Rows(const std::string& text) {
  std::optional<engine::JsonDocument> doc;
  if (!Try([&] { doc.emplace(engine::JsonDocument::ParseArray(text, "fuzz")); })) return;
  for (std::size_t i = 0; i < doc->RowCount(); ++i) {
    Try([&] {
      engine::JsonValue row = doc->Row(i);
      row.Dump();
      JsReader::DecPackBattleAttrKv(row);
      JsReader::DecPackBattleAttrKv(row, Data::GlobalData::EquipReadAttrs);
      for (const auto& property : row.Properties()) {
        Try([&] { Cells(property.value.ToText()); });
        Try([&] { property.value.ToInt(); });
        Try([&] { property.value.ToFloat(); });
      }
    });
  }
  Try([&] { JsonReader::DecPackBattleAttrKv(doc->Root(), 100); });
  Try([&] { JsonReader::DecPackBattleAttrKvs(doc->Root()); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Start();
  std::string text(reinterpret_cast<const char*>(data), size);
  Cells(text);
  Rows(text);
  return 0;
}
