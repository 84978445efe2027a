#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace cardfort {

// A map that enumerates its keys in the order they were entered. A removed entry leaves its place
// free; the next new key takes the most recently freed place, otherwise it goes to the end.
// Saving and loading close the gaps and keep the order. The stone inventory relies on this order: crafting
// spends the kinds that stand earliest.
template <typename Key, typename Value>
class InsertionMap {
 public:
  using key_type = Key;
  using mapped_type = Value;

  bool contains(const Key& key) const { return index_.contains(key); }
  std::size_t size() const { return index_.size(); }
  bool empty() const { return index_.empty(); }

  Value* find(const Key& key) {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &slots_[found->second].entry->second;
  }
  const Value* find(const Key& key) const {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &slots_[found->second].entry->second;
  }
  Value get(const Key& key, Value fallback) const {
    const Value* value = find(key);
    return value ? *value : fallback;
  }

  // The value of key, entered with a default value when absent.
  Value& operator[](const Key& key) {
    if (Value* value = find(key)) return *value;
    std::size_t place;
    if (!freed_.empty()) {
      place = freed_.back();
      freed_.pop_back();
      slots_[place].entry.emplace(key, Value{});
    } else {
      place = slots_.size();
      slots_.push_back({std::make_pair(key, Value{})});
    }
    index_[key] = place;
    return slots_[place].entry->second;
  }

  bool erase(const Key& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return false;
    slots_[found->second].entry.reset();
    freed_.push_back(found->second);
    index_.erase(found);
    return true;
  }

  void clear() {
    slots_.clear();
    freed_.clear();
    index_.clear();
  }

  // Calls f(key, value) for every entry in enumeration order.
  template <typename F>
  void ForEach(F f) const {
    for (const auto& slot : slots_) {
      if (slot.entry) f(slot.entry->first, slot.entry->second);
    }
  }
  template <typename F>
  void ForEach(F f) {
    for (auto& slot : slots_) {
      if (slot.entry) f(slot.entry->first, slot.entry->second);
    }
  }

  // The keys in enumeration order (a snapshot that stays valid while the map changes).
  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    keys.reserve(size());
    ForEach([&](const Key& key, const Value&) { keys.push_back(key); });
    return keys;
  }

  bool operator==(const InsertionMap& other) const {
    std::vector<std::pair<Key, Value>> mine, theirs;
    ForEach([&](const Key& k, const Value& v) { mine.emplace_back(k, v); });
    other.ForEach([&](const Key& k, const Value& v) { theirs.emplace_back(k, v); });
    return mine == theirs;
  }

 private:
  struct Slot {
    std::optional<std::pair<Key, Value>> entry;
  };
  std::vector<Slot> slots_;
  std::vector<std::size_t> freed_;  // last freed at the back
  std::unordered_map<Key, std::size_t> index_;
};

}  // namespace cardfort
