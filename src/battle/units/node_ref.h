#pragma once

#include <cstddef>
#include <memory>

namespace cardfort {

// A unit's hold on another node that it found in an earlier frame, such as the enemy it last aimed at.
// It reads as empty once that node is destroyed, where a plain pointer would be left pointing at freed
// memory. A node that is only put away (deactivated) stays held: the units keep aiming at their last
// enemy while it lies fallen.
template <typename T>
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(std::nullptr_t) {}        // NOLINT: empty, as a pointer would be
  NodeRef(T* node) : node_(node) {  // NOLINT: taken from the pointer a search returns
    if (node != nullptr) alive_ = node->AliveToken();
  }

  T* get() const {
    if (node_ == nullptr) return nullptr;
    std::shared_ptr<bool> alive = alive_.lock();
    return alive != nullptr && *alive ? node_ : nullptr;
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const NodeRef& ref, std::nullptr_t) { return ref.get() == nullptr; }

 private:
  T* node_ = nullptr;
  std::weak_ptr<bool> alive_;
};

}  // namespace cardfort
