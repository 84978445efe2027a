#pragma once

#include <functional>
#include <vector>

#include "content/asset_refs.h"
#include "core/save_data.h"
#include "core/stone_id.h"

namespace cardfort {

// The player's stones: counts, the record of every stone ever owned, the locks, and the NEW marks of
// the result being shown.
class StoneInventory {
 public:
  explicit StoneInventory(SaveData& sd) : sd_(sd) {}

  std::vector<bool> stoneNewBoolBOX;
  int selectedStoneId = kNoStone;
  // [0] the locked picture, [1] the unlocked one (editor pictures).
  Sprite lockSprite[2];

  bool AddStone(int stoneId);
  bool AddStone(int stoneId, int position);
  bool AddStoneCount(int stoneId, int amount, int position);
  bool UseStone(int stoneId, int amount);
  int GetStoneCount(int stoneId) const;
  bool RegisterStoneObtained(int stoneId);

  void ResetStoneNewBoolBOX(int count);
  void SetStoneNewBool(int position, bool flag);
  bool IsStoneNewBool(int position) const;
  void PreviewStoneNewBoolBOX(const std::vector<int>* list);
  int PreviewStoneCountAfterAdd(const std::vector<int>* list, int index) const;

  // The maps always exist in this record; kept for callers that repair an old record.
  void EnsureStoneDictionaries() {}
  void SyncStoneObtainedHistoryFromInventory();

  // 1 when the id stands in any slot of any of the eight presets, else 0.
  int GetEquippedCount(int stoneId) const;

  bool IsStoneLocked(int stoneId) const;
  // Flips the lock of selectedStoneId's kind and shows the matching picture. Does not save.
  void StoneToggleLock_ByImage(const std::function<void(const Sprite&)>& setImage);
  const Sprite& ReturnLockSprite(int stoneId) const { return lockSprite[IsStoneLocked(stoneId) ? 0 : 1]; }

 private:
  SaveData& sd_;
};

}  // namespace cardfort
