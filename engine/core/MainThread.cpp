/*
 * Keeps a queue of work per instance and a process-wide list of living instances, through which
 * the static Post finds the newest. The list and each queue have their own mutex; Post takes the
 * list's first, then the queue's.
 */
#include "engine/core/MainThread.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log/Log.h"

namespace engine {
namespace {

// The living instances, newest last, guarded for posts from other threads.
struct Living {
  std::mutex mutex;
  std::vector<MainThread*> instances;
};

Living& Instances() {
  static Living living;
  return living;
}

}  // namespace

MainThread::MainThread() {
  std::lock_guard lock(Instances().mutex);
  Instances().instances.push_back(this);
}

MainThread::~MainThread() {
  auto& living = Instances();
  std::lock_guard lock(living.mutex);
  // Removed by value, since instances may die in another order than they were made.
  living.instances.erase(std::remove(living.instances.begin(), living.instances.end(), this), living.instances.end());
}

void MainThread::Post(std::function<void()> work) {
  auto& living = Instances();
  // Held until the work is queued, so the chosen instance's destructor cannot finish in between.
  std::lock_guard lock(living.mutex);
  if (living.instances.empty()) throw std::logic_error("work was posted to the main thread with no loop running");
  MainThread* current = living.instances.back();
  std::lock_guard queueLock(current->mutex_);
  current->posted_.push_back(std::move(work));
}

void MainThread::RunPosted() {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(mutex_);
    // Taking the batch out frees the lock before any work runs, so work may itself call Post
    // without deadlock.
    due.swap(posted_);
  }
  for (auto& work : due) {
    try {
      work();
    } catch (...) {
      Log::Exception(std::current_exception());
    }
  }
}

std::size_t MainThread::PendingCount() const {
  std::lock_guard lock(mutex_);
  return posted_.size();
}

}  // namespace engine
