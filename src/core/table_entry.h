#pragma once

#include <vector>

namespace cardfort {

// Entry i of a design table, or the type's zero when the table is shorter: a short table must not
// crash a battle, and the content check reports it.
template <typename T>
T EntryOr0(const std::vector<T>& table, int i) {
  return i >= 0 && i < static_cast<int>(table.size()) ? table[i] : T{};
}

}  // namespace cardfort
