#pragma once
#include <algorithm>
#include <vector>

namespace engine {

// Makes the most recently constructed, still living object of a class reachable from anywhere:
// the running loop, the running assets, the application. Objects made later shadow earlier ones
// until they go away, in whatever order they go (tests make their own engine inside another, or
// replace one engine by the next).
template <class T>
class CurrentInstance {
 public:
  static T* CurrentOrNull() { return Living().empty() ? nullptr : Living().back(); }

 protected:
  CurrentInstance() { Living().push_back(static_cast<T*>(this)); }
  ~CurrentInstance() {
    auto& living = Living();
    living.erase(std::remove(living.begin(), living.end(), static_cast<T*>(this)), living.end());
  }
  CurrentInstance(const CurrentInstance&) = delete;
  CurrentInstance& operator=(const CurrentInstance&) = delete;

 private:
  static std::vector<T*>& Living() {
    static std::vector<T*> living;
    return living;
  }
};

}  // namespace engine
