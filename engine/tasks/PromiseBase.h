#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Scheduler;
}

namespace engine::detail {

// What every sequence of ours carries besides its result: the object it belongs to (resumption
// is refused once that object is gone), who awaits it, and how it ended.
struct PromiseBase {
  PromiseBase() = default;
  // A member function's sequence belongs to its object: the implicit object parameter comes first.
  // A free function's sequence belongs to the object passed as its first argument, if any. (Lambdas
  // differ between compilers here: give a lambda sequence no object as its first parameter.)
  template <class Self, class... Args>
  explicit PromiseBase(Self&& self, Args&&...) {
    using S = std::remove_cvref_t<Self>;
    if constexpr (std::is_base_of_v<Object, S>) {
      const Object& o = self;
      ownerIndex = o.SlotIndex();
      ownerGeneration = o.SlotGeneration();
      hasOwner = true;
    }
  }
  PromiseBase(const PromiseBase&) = delete;
  PromiseBase& operator=(const PromiseBase&) = delete;
  ~PromiseBase();

  bool OwnerAlive() const { return !hasOwner || Object::IsAlive(ownerIndex, ownerGeneration); }

  std::coroutine_handle<> handle;
  PromiseBase* continuation = nullptr;  // the sequence that awaits this one
  std::exception_ptr error;
  bool done = false;
  bool detached = false;  // nobody holds the task: the frame frees itself when it ends
  bool observed = false;  // the result or error was taken by an awaiter
  Scheduler* waitingOn = nullptr;  // the scheduler this sequence waits in, if any

  bool hasOwner = false;
  std::uint32_t ownerIndex = 0;
  std::uint32_t ownerGeneration = 0;
};

// Resumes a suspended sequence, or ends it when its object is gone.
void ResumeOrCancel(PromiseBase* promise);
// Ends a suspended sequence whose object is gone, and tells whoever awaited it.
void Cancel(PromiseBase* promise);
// What a sequence does when it ends: hand over to its awaiter, or free itself when detached.
std::coroutine_handle<> Finish(PromiseBase* promise);
// Logs an error that nobody will ever observe (plain level for a cancellation).
void ReportUnobserved(const std::exception_ptr& error);

}  // namespace engine::detail
