#pragma once

namespace engine {

// Makes the most recently constructed, still living object of a class reachable from anywhere:
// the running loop, the running assets, the application. Objects made later shadow earlier ones
// until they go away (tests make their own engine inside another).
template <class T>
class CurrentInstance {
 public:
  static T* CurrentOrNull() { return Slot(); }

 protected:
  CurrentInstance() : previous_(Slot()) { Slot() = static_cast<T*>(this); }
  ~CurrentInstance() {
    if (Slot() == static_cast<T*>(this)) Slot() = previous_;
  }
  CurrentInstance(const CurrentInstance&) = delete;
  CurrentInstance& operator=(const CurrentInstance&) = delete;

 private:
  static T*& Slot() {
    static T* current = nullptr;
    return current;
  }
  T* previous_;
};

}  // namespace engine
