/*
 * Keeps stone counts, the obtained history and the locks in the save record, along with NEW marks
 * that live only in this object. Stones enter through AddStoneCount, which records the id and sets
 * its mark before raising the count, and leave through UseStone. Nothing here writes the save, so
 * callers must do that.
 */
#include "core/stone_inventory.h"

#include <algorithm>
#include <set>

#include "engine/log.h"

namespace cardfort {

bool StoneInventory::AddStone(int stoneId) {
  // Clears the marks of an earlier result, so position 0 describes this stone alone.
  ResetStoneNewBoolBOX(1);
  return AddStone(stoneId, 0);
}

bool StoneInventory::AddStone(int stoneId, int position) { return AddStoneCount(stoneId, 1, position); }

bool StoneInventory::AddStoneCount(int stoneId, int amount, int position) {
  // Returning before the registration keeps an empty grant from marking the id as obtained.
  if (amount <= 0) return false;
  bool isNew = RegisterStoneObtained(stoneId);
  SetStoneNewBool(position, isNew);
  sd_.stoneInventory[stoneId] += amount;
  return isNew;
}

// Takes the full amount or nothing. A count that reaches 0 stays in the map, so code that walks
// the inventory has to test the count.
bool StoneInventory::UseStone(int stoneId, int amount) {
  int* count = sd_.stoneInventory.find(stoneId);
  if (count == nullptr || *count < amount) return false;
  *count -= amount;
  return true;
}

int StoneInventory::GetStoneCount(int stoneId) const { return sd_.stoneInventory.get(stoneId, 0); }

bool StoneInventory::RegisterStoneObtained(int stoneId) {
  bool& seen = sd_.stoneObtainedHistory[stoneId];
  // The history outlives the stones: an id that was used up and obtained again is not new.
  bool wasNew = !seen;
  seen = true;
  return wasNew;
}

void StoneInventory::ResetStoneNewBoolBOX(int count) {
  count = std::max(count, 0);
  // A longer list keeps its length: resetting 15 marks for 3 stones leaves 15, all false.
  if (static_cast<int>(stoneNewBoolBOX.size()) >= count) {
    std::fill(stoneNewBoolBOX.begin(), stoneNewBoolBOX.end(), false);
  } else {
    stoneNewBoolBOX.assign(count, false);
  }
}

void StoneInventory::SetStoneNewBool(int position, bool flag) {
  // A negative position means that the stone has no place in the shown result.
  if (position < 0) return;
  if (static_cast<int>(stoneNewBoolBOX.size()) <= position) stoneNewBoolBOX.resize(position + 1, false);
  stoneNewBoolBOX[position] = flag;
}

bool StoneInventory::IsStoneNewBool(int position) const {
  return position >= 0 && position < static_cast<int>(stoneNewBoolBOX.size()) && stoneNewBoolBOX[position];
}

void StoneInventory::PreviewStoneNewBoolBOX(const std::vector<int>* list) {
  if (list == nullptr) {
    stoneNewBoolBOX.clear();
    return;
  }
  ResetStoneNewBoolBOX(static_cast<int>(list->size()));
  std::set<int> seen;
  for (std::size_t i = 0; i < list->size(); ++i) {
    int id = (*list)[i];
    // Only the first copy of an unseen id is marked, so a list holding one new id twice gives
    // true, then false. The history is read and not changed, so call this before adding the
    // stones.
    stoneNewBoolBOX[i] = !sd_.stoneObtainedHistory.get(id, false) && !seen.contains(id);
    seen.insert(id);
  }
}

int StoneInventory::PreviewStoneCountAfterAdd(const std::vector<int>* list, int index) const {
  if (list == nullptr || index < 0 || index >= static_cast<int>(list->size())) return 0;
  int id = (*list)[index];
  // Counts all copies in the list, not just those up to index: 2 owned and 2 listed show 4 at both
  // places.
  return GetStoneCount(id) + static_cast<int>(std::count(list->begin(), list->end(), id));
}

void StoneInventory::SyncStoneObtainedHistoryFromInventory() {
  sd_.stoneInventory.ForEach([&](int id, int count) {
    if (count > 0) sd_.stoneObtainedHistory[id] = true;
  });
}

int StoneInventory::GetEquippedCount(int stoneId) const {
  // The first match ends the search, so an id used in several presets still reserves one copy.
  for (int preset = 1; preset <= SaveSizes::kPresets; ++preset) {
    const std::vector<int>& slots = *sd_.PresetArray(preset);
    if (std::find(slots.begin(), slots.end(), stoneId) != slots.end()) {
      engine::LogDebug("装備中のため除外成功 stoneId={} cnt=1", stoneId);
      return 1;
    }
  }
  return 0;
}

bool StoneInventory::IsStoneLocked(int stoneId) const {
  return sd_.stoneLockInventory.get(stone_id::LockKey(stoneId), false);
}

void StoneInventory::StoneToggleLock_ByImage(const std::function<void(const Sprite&)>& setImage) {
  bool& locked = sd_.stoneLockInventory[stone_id::LockKey(selectedStoneId)];
  locked = !locked;
  if (setImage) setImage(lockSprite[locked ? 0 : 1]);
  engine::LogInfo("Toggle lock for equipType:{}, idNum:{}", stone_id::PartOf(selectedStoneId),
                  stone_id::KindOf(selectedStoneId));
}

}  // namespace cardfort
