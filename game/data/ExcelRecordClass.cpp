/*
 * Keeps one process-wide map of record classes by name and builds the texts of the unknown-type
 * warning. Register and Find take the same lock, but Find's pointer is used after the lock is
 * released, so it stays good only until that name is registered again.
 */
#include "game/data/ExcelRecordClass.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

#include "engine/log/Log.h"
#include "game/data/ExcelReader.h"

namespace Data {
namespace {

struct Registry {
  std::mutex lock;
  std::map<std::string, std::unique_ptr<ExcelRecordClass>, std::less<>> classes;
};

// Built on first use, so a class may be registered during static initialisation of another source
// file.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void ExcelRecordClass::Register(ExcelRecordClass recordClass) {
  Registry& registry = TheRegistry();
  std::lock_guard guard(registry.lock);
  // Copied first, because the move below empties recordClass.
  std::string name = recordClass.Name();
  registry.classes[name] = std::make_unique<ExcelRecordClass>(std::move(recordClass));
}

const ExcelRecordClass* ExcelRecordClass::Find(std::string_view name) {
  Registry& registry = TheRegistry();
  std::lock_guard guard(registry.lock);
  auto it = registry.classes.find(name);
  return it == registry.classes.end() ? nullptr : it->second.get();
}

std::string ExcelRecordClass::TypeName(const std::type_info& type) {
  int status = 0;
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && readable != nullptr ? readable : type.name();
  // The demangled text is malloc-allocated and name already holds a copy; freeing null does
  // nothing.
  std::free(readable);
  return name;
}

void ExcelRecordClass::WarnUnknown(const std::string& type, const char* base) {
  engine::Log::Warning("[{}] 尝试转换时发现未知的类型:{} 基类:{}", ExcelReader::tag, type, base);
}

}  // namespace Data
