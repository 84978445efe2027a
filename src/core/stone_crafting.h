#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/gm_state.h"
#include "core/stone_catalogue.h"
#include "core/stone_inventory.h"

namespace cardfort {

// Turning stones into better stones and into legend pieces. Every rule spends only the copies beyond
// the one that an equipped id reserves.
class StoneCrafting {
 public:
  StoneCrafting(GMState& state, StoneInventory& inventory, StoneCatalogue& catalogue,
                const bool& includeLegendOwnedStones, SaveRequester& saves)
      : state_(state),
        inventory_(inventory),
        catalogue_(catalogue),
        includeLegend_(includeLegendOwnedStones),
        saves_(saves) {}

  // Spare copies per part and rarity below Legend, index part × 4 + rarity.
  std::array<int, Part::Count * 4> stoneTotalBOX{};
  std::vector<int> upgradeStoneList;
  std::vector<bool> upgradeStoneNewBoolList;
  std::vector<int> craftableStoneList;

  bool CanUseStoneForBatchUpgrade(int stoneId) const;
  void MyStoneCount();
  std::string Stone_UpGradeStoneCheck();
  void TryStoneUpgrade();
  void ConsumeStones(int baseId, int amountNeeded);
  int UpgradeStoneAdd_INT(int idBase);
  std::vector<int> Stone_UpgradeStone();

  void BuildCraftableStoneList();
  int CraftStone(int baseStoneId, int stoneNewIndex, bool save);
  int GetCraftAllStoneCount();
  std::vector<int> CraftAllStones();

  int Decomposition(bool noRockBool);
  int BatchDecompositionCheck(bool noRockBool) const;
  int BatchDecomposition(bool noRockBool);

  void GetPiece(int n);
  void UsePiece(int n);

  // Result codes of Decomposition.
  struct Decomposed {
    enum : int { Done = 0, BelowLegend = 1, Locked = 2, Equipped = 3, Failed = 4 };
  };
  // Stones shown by the batch upgrade's result list at most.
  static constexpr int kShownResults = 15;

 private:
  int Spare(int stoneId) const {
    return inventory_.GetStoneCount(stoneId) - inventory_.GetEquippedCount(stoneId);
  }
  int KeepForBatch(int stoneId, bool noRockBool) const;
  static int PiecesFor(int stoneId, int copies);

  GMState& state_;
  StoneInventory& inventory_;
  StoneCatalogue& catalogue_;
  const bool& includeLegend_;
  SaveRequester& saves_;
};

}  // namespace cardfort
