/*
 * Turns a component's run-time type into a short readable name through the C++ ABI's demangler,
 * falling back to the raw name.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

std::string Component::TypeName() const {
  const char* raw = typeid(*this).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
  std::string name = (status == 0 && demangled) ? demangled.get() : raw;
  // "engine::fsm::StateMachine" loses its first 8 characters here and becomes "fsm.StateMachine"
  // below.
  if (name.rfind("engine::", 0) == 0) name.erase(0, 8);
  for (std::size_t p = name.find("::"); p != std::string::npos; p = name.find("::", p)) name.replace(p, 2, ".");
  return name;
}

}  // namespace engine
