#pragma once
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A dictionary that enumerates its entries in the order they were first added. The game's tables
// are read into these, so a walk over one sees the rows in file order; look-ups go through a hash
// index. Nothing is ever removed, which keeps every entry at its insertion position.
//
// Adding a key that is already there is explicit: TryAdd refuses and says so, Add throws, Set
// replaces the value in place, operator[] returns the existing value (or appends a default one).
template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedMap {
 public:
  using Entry = std::pair<const K, V>;
  using Entries = std::vector<Entry>;
  using iterator = typename Entries::iterator;
  using const_iterator = typename Entries::const_iterator;

  OrderedMap() = default;
  OrderedMap(const OrderedMap&) = default;
  OrderedMap(OrderedMap&&) noexcept = default;
  // Entries hold a const key, so a copy is made whole and swapped in.
  OrderedMap& operator=(const OrderedMap& other) {
    OrderedMap copy(other);
    *this = std::move(copy);
    return *this;
  }
  OrderedMap& operator=(OrderedMap&&) noexcept = default;
  // For constant tables: a key given twice is a programming error and throws.
  OrderedMap(std::initializer_list<std::pair<K, V>> items) {
    for (const auto& item : items) Add(item.first, item.second);
  }

  // Appends the entry; false (and nothing changed) when the key is already present.
  bool TryAdd(const K& key, V value) {
    if (index_.count(key) != 0) return false;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  // Appends the entry; throws std::invalid_argument when the key is already present.
  void Add(const K& key, V value) {
    if (!TryAdd(key, std::move(value))) throw std::invalid_argument("OrderedMap: key added twice");
  }
  // Replaces the value of a present key where it stands, or appends a new entry.
  void Set(const K& key, V value) {
    if (V* found = Find(key)) {
      *found = std::move(value);
      return;
    }
    TryAdd(key, std::move(value));
  }
  V& operator[](const K& key) {
    if (V* found = Find(key)) return *found;
    TryAdd(key, V{});
    return entries_.back().second;
  }

  bool Contains(const K& key) const { return index_.count(key) != 0; }
  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  // Throws std::out_of_range when the key is absent.
  V& At(const K& key) {
    if (V* found = Find(key)) return *found;
    throw std::out_of_range("OrderedMap: no such key");
  }
  const V& At(const K& key) const {
    if (const V* found = Find(key)) return *found;
    throw std::out_of_range("OrderedMap: no such key");
  }
  // The entry at a position in insertion order; throws std::out_of_range past the end.
  const Entry& EntryAt(std::size_t position) const { return entries_.at(position); }

  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  void Clear() {
    entries_.clear();
    index_.clear();
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

 private:
  Entries entries_;
  std::unordered_map<K, std::size_t, Hash, Eq> index_;
};

}  // namespace engine
