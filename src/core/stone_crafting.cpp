/*
 * Turns spare stones into higher rarities and turns high-rarity stones into pieces, working on the
 * counts held in state_.SD. The batch upgrade tallies copies per part and rarity, consumes them in
 * groups of five, draws random kinds one rarity up, and then sorts and shortens the results for
 * display. Crafting instead takes five copies of one id and keeps the kind. Decomposition removes
 * copies of Legend and above and credits pieces. Both preview counts apply the same limits as the
 * actions they announce, so a change to one side must be made on the other.
 */
#include "core/stone_crafting.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log.h"

namespace cardfort {
namespace {

constexpr int kCraftCost = 5;  // copies of a stone that make one of the next rarity
constexpr int kLegendPieces = 1;
constexpr int kHigherPieces = 3;  // O-parts and God

}  // namespace

// A lock covers a kind at every rarity. A locked stone therefore joins the batch only when
// includeLegend_ is set and a Legend copy of the same part and kind is owned: locked id 1203 looks
// for 1403.
bool StoneCrafting::CanUseStoneForBatchUpgrade(int stoneId) const {
  if (!inventory_.IsStoneLocked(stoneId)) return true;
  int legend = stone_id::Make(stone_id::PartOf(stoneId), Rarity::Legend, stone_id::KindOf(stoneId));
  return includeLegend_ && inventory_.GetStoneCount(legend) > 0;
}

void StoneCrafting::MyStoneCount() {
  stoneTotalBOX.fill(0);
  state_.SD.stoneInventory.ForEach([&](int id, int count) {
    int rarity = stone_id::RarityOf(id), part = stone_id::PartOf(id);
    // Legend and above have no cell in the table; without this test, rarity 4 of part 0 would land
    // in the first cell of part 1.
    if (rarity >= Rarity::Legend || part >= Part::Count || !CanUseStoneForBatchUpgrade(id)) return;
    // Id 2315 has part 2 and rarity 3, so it adds to cell 11. The floor of 0 stops an equipped id
    // whose count is 0 from taking a copy off the other kinds in the cell.
    stoneTotalBOX[part * 4 + rarity] += std::max(0, count - inventory_.GetEquippedCount(id));
  });
}

// Sums the copies the batch would spend, one text line per rarity, or returns "99999" when no cell
// holds a full group of five.
std::string StoneCrafting::Stone_UpGradeStoneCheck() {
  MyStoneCount();
  int sums[4] = {};
  bool any = false;
  for (std::size_t i = 0; i < stoneTotalBOX.size(); ++i) {
    if (stoneTotalBOX[i] > 4) {
      // Integer division keeps whole groups only: 13 copies count as 10. Parts never pool, so 4
      // copies in each of two parts give nothing.
      sums[i % 4] += stoneTotalBOX[i] / kCraftCost * kCraftCost;
      any = true;
    }
  }
  if (!any) return "99999";
  std::string text;
  const char* unit = state_.language == 0 ? "個" : " stones";
  for (int rarity = 0; rarity < 4; ++rarity) {
    if (sums[rarity] > 0)
      text += fmt::format("{} {}{}\n", catalogue_.ReturnRareNameSTR(rarity), sums[rarity], unit);
  }
  return text;
}

void StoneCrafting::TryStoneUpgrade() {
  // The totals are taken once, and results enter the inventory only after both loops. A stone made
  // in this run is therefore not consumed again at the next rarity.
  MyStoneCount();
  upgradeStoneList.clear();
  upgradeStoneNewBoolList.clear();
  std::vector<std::pair<int, int>> tally;  // id → copies made, in order of first insertion
  for (int part = 0; part < Part::Count; ++part) {
    for (int rarity = 0; rarity < 4; ++rarity) {
      int total = stoneTotalBOX[part * 4 + rarity];
      if (total <= 4) continue;
      int made = total / kCraftCost;
      // Kind 0 gives the lowest id of the part and rarity. With 13 spare copies at part 1, Normal,
      // made is 2: ten copies go from ids 1000 to 1099, and two results are drawn from base 1100.
      int base = stone_id::Make(part, rarity, 0);
      ConsumeStones(base, made * kCraftCost);
      for (int i = 0; i < made; ++i) {
        int id = UpgradeStoneAdd_INT(stone_id::Make(part, rarity + 1, 0));
        auto entry =
            std::find_if(tally.begin(), tally.end(), [&](const auto& item) { return item.first == id; });
        if (entry == tally.end())
          tally.emplace_back(id, 1);
        else
          ++entry->second;
      }
      engine::LogInfo("Stone Upgrade scheduled! base:{} → count:{}", base, made);
    }
  }
  for (const auto& [id, copies] : tally) {
    // All copies of an id are added in one call, so isNew applies to the id and only its first
    // copy is flagged below. Position -1 leaves the NEW marks alone, since the display order is
    // not known yet.
    bool isNew = inventory_.AddStoneCount(id, copies, -1);
    for (int i = 0; i < copies; ++i) {
      upgradeStoneList.push_back(id);
      upgradeStoneNewBoolList.push_back(isNew && i == 0);
    }
  }
}

void StoneCrafting::ConsumeStones(int baseId, int amountNeeded) {
  int consumed = 0;
  for (int id : state_.SD.stoneInventory.Keys()) {
    // The range covers every kind of one part and rarity, such as 1200 to 1299. The usability test
    // has to match the one in MyStoneCount, or the total would include copies that this loop
    // refuses.
    if (id < baseId || id > baseId + 99 || !CanUseStoneForBatchUpgrade(id)) continue;
    if (consumed >= amountNeeded) break;
    int spare = Spare(id);
    if (spare <= 0) continue;
    // Stops exactly at the amount: with 10 needed and 7 already taken, an id with 5 spare gives 3.
    int take = std::min(spare, amountNeeded - consumed);
    int& count = state_.SD.stoneInventory[id];
    count -= take;
    consumed += take;
    if (count <= 0) state_.SD.stoneInventory.erase(id);
  }
  if (consumed < amountNeeded) {
    engine::LogWarning(
        "ConsumeStones: 必要数 {} に対して {} しか消費できませんでした。（ロック中の石が原因の可能性あり）",
        amountNeeded, consumed);
  }
}

int StoneCrafting::UpgradeStoneAdd_INT(int idBase) {
  int part = stone_id::PartOf(idBase), rarity = stone_id::RarityOf(idBase);
  std::vector<int> candidates;
  const auto& kinds = state_.stoneDB.box.at(part);
  for (int kind = 0; kind < static_cast<int>(kinds.size()); ++kind) {
    // A kind can be drawn once the target rarity reaches its minRare. The target's kind digits are
    // 0, so adding the drawn index gives the finished id; with no candidate, kind 0 itself is
    // returned.
    if (kinds[kind].minRare <= rarity) candidates.push_back(kind);
  }
  if (candidates.empty()) {
    engine::LogWarning("UpgradeStoneAdd_INT: 候補がありません (baseId:{})", idBase);
    return idBase;
  }
  return idBase + candidates[state_.random.Below(static_cast<int>(candidates.size()))];
}

std::vector<int> StoneCrafting::Stone_UpgradeStone() {
  TryStoneUpgrade();
  // Each id is paired with its NEW flag so that sorting cannot separate them.
  std::vector<std::pair<int, bool>> pairs;
  for (std::size_t i = 0; i < upgradeStoneList.size(); ++i) {
    pairs.emplace_back(upgradeStoneList[i], i < upgradeStoneNewBoolList.size() && upgradeStoneNewBoolList[i]);
  }
  // Rarest first, then by id. The stable sort keeps copies of one id in their order, so the
  // flagged copy stays ahead of its duplicates.
  std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
    int ra = stone_id::RarityOf(a.first), rb = stone_id::RarityOf(b.first);
    return ra != rb ? ra > rb : a.first < b.first;
  });
  // Cutting after the sort drops the lowest rarities from view. The dropped stones are already in
  // the inventory, so only the display is shortened.
  if (pairs.size() > kShownResults) pairs.resize(kShownResults);
  inventory_.ResetStoneNewBoolBOX(static_cast<int>(pairs.size()));
  std::vector<int> shown;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    inventory_.SetStoneNewBool(static_cast<int>(i), pairs[i].second);
    shown.push_back(pairs[i].first);
  }
  saves_.DataSave();
  return shown;
}

void StoneCrafting::BuildCraftableStoneList() {
  craftableStoneList.clear();
  std::vector<int> buckets[4];
  state_.SD.stoneInventory.ForEach([&](int id, int count) {
    int rarity = stone_id::RarityOf(id);
    // The Epic limit also keeps the rarity within the four buckets. Locks play no part here,
    // unlike in the batch upgrade.
    if (count > 0 && rarity <= Rarity::Epic && count - inventory_.GetEquippedCount(id) >= kCraftCost) {
      buckets[rarity].push_back(id);
    }
  });
  for (int rarity = Rarity::Epic; rarity >= Rarity::Normal; --rarity) {
    craftableStoneList.insert(craftableStoneList.end(), buckets[rarity].begin(), buckets[rarity].end());
  }
  engine::LogInfo("CraftableStoneList: {} items (sorted by rarity desc)", craftableStoneList.size());
}

// Returns the new id, -1 when fewer than five copies are spare, or -2 for Legend and above. The
// copy test comes first, so a Legend stone with too few copies gives -1.
int StoneCrafting::CraftStone(int baseStoneId, int stoneNewIndex, bool save) {
  int* count = state_.SD.stoneInventory.find(baseStoneId);
  if (count == nullptr || *count - inventory_.GetEquippedCount(baseStoneId) < kCraftCost) {
    engine::LogWarning("Stone {} is not available for crafting.", baseStoneId);
    return -1;
  }
  if (stone_id::RarityOf(baseStoneId) >= Rarity::Legend) {
    engine::LogWarning("Stone {} is already at max rarity.", baseStoneId);
    return -2;
  }
  *count -= kCraftCost;
  if (*count <= 0) state_.SD.stoneInventory.erase(baseStoneId);
  // Adding 100 raises the rarity digit by one and keeps part and kind: 2207 becomes 2307.
  int made = baseStoneId + 100;
  inventory_.AddStoneCount(made, 1, stoneNewIndex);
  engine::LogInfo("Crafted new stone {} from {}", made, baseStoneId);
  if (save) saves_.DataSave();
  return made;
}

// Counts a single pass: 27 spare Normal copies of one id give 5, and what those 5 could make in
// turn is not included.
int StoneCrafting::GetCraftAllStoneCount() {
  BuildCraftableStoneList();
  int total = 0;
  for (int id : craftableStoneList) total += Spare(id) / kCraftCost;
  return total;
}

std::vector<int> StoneCrafting::CraftAllStones() {
  BuildCraftableStoneList();
  // The number of crafts per id is fixed before the first one, so stones made on the way are not
  // crafted further in this call.
  std::vector<std::pair<int, int>> plan;
  for (int id : craftableStoneList) plan.emplace_back(id, Spare(id) / kCraftCost);
  inventory_.ResetStoneNewBoolBOX(kShownResults);
  std::vector<int> made;
  for (const auto& [id, times] : plan) {
    for (int i = 0; i < times; ++i) {
      // The first 15 results get a NEW position; later ones pass -1, which sets no mark.
      int position = made.size() < kShownResults ? static_cast<int>(made.size()) : -1;
      // Saving is held back for each stone and done once after the loop.
      int result = CraftStone(id, position, false);
      if (result >= 0) made.push_back(result);
    }
  }
  if (!made.empty()) saves_.DataSave();
  return made;
}

// Removes one copy of the selected stone and reports a Decomposed code, testing rarity, lock and
// equipment in that order. A lock or an equipped slot blocks only the last copy, and noRockBool
// lifts the lock test but not the equipped one. It does not save.
int StoneCrafting::Decomposition(bool noRockBool) {
  int id = inventory_.selectedStoneId;
  int rarityDigits = id % 1000;
  int count = inventory_.GetStoneCount(id);
  if (rarityDigits < Rarity::Legend * 100) return Decomposed::BelowLegend;
  if (!noRockBool && inventory_.IsStoneLocked(id) && count < 2) return Decomposed::Locked;
  if (inventory_.GetEquippedCount(id) > 0 && count < 2) return Decomposed::Equipped;
  if (!inventory_.UseStone(id, 1)) {
    engine::LogError("Decomposition UseStone失敗 stoneId = {} count = {}", id, 1);
    return Decomposed::Failed;
  }
  GetPiece(PiecesFor(id, 1));
  return Decomposed::Done;
}

// Copies of an id that the batch holds back. With noRockBool and no lock that is just the equipped
// copy, otherwise always one: of 4 unlocked, unequipped copies, 4 go with the flag and 3 without.
int StoneCrafting::KeepForBatch(int stoneId, bool noRockBool) const {
  if (noRockBool && !inventory_.IsStoneLocked(stoneId)) return inventory_.GetEquippedCount(stoneId);
  return 1;
}

int StoneCrafting::PiecesFor(int stoneId, int copies) {
  return stone_id::RarityOf(stoneId) == Rarity::Legend ? copies * kLegendPieces : copies * kHigherPieces;
}

int StoneCrafting::BatchDecompositionCheck(bool noRockBool) const {
  int pieces = 0;
  state_.SD.stoneInventory.ForEach([&](int id, int count) {
    if (count == 0 || stone_id::RarityOf(id) < Rarity::Legend) return;
    int n = count - KeepForBatch(id, noRockBool);
    if (n > 0) pieces += PiecesFor(id, n);
  });
  return pieces;
}

int StoneCrafting::BatchDecomposition(bool noRockBool) {
  std::vector<std::pair<int, int>> plan;
  int pieces = 0;
  for (int id : state_.SD.stoneInventory.Keys()) {
    int count = inventory_.GetStoneCount(id);
    if (count == 0 || stone_id::RarityOf(id) < Rarity::Legend) continue;
    int n = count - KeepForBatch(id, noRockBool);
    if (n <= 0) continue;
    plan.emplace_back(id, n);
    pieces += PiecesFor(id, n);
  }
  // Every planned amount is checked before anything is removed, so a shortage ends the call with
  // the inventory untouched.
  for (const auto& [id, n] : plan) {
    if (inventory_.GetStoneCount(id) < n) {
      engine::LogError("BatchDecomposition 事前確認失敗 stoneId = {} count = {}", id, n);
      return -1;
    }
  }
  for (std::size_t i = 0; i < plan.size(); ++i) {
    if (!inventory_.UseStone(plan[i].first, plan[i].second)) {
      // Puts back what the earlier steps removed. Pieces are credited after the whole loop
      // succeeds, so -1 means that none were given.
      for (std::size_t j = 0; j < i; ++j) inventory_.AddStoneCount(plan[j].first, plan[j].second, -1);
      engine::LogError("BatchDecomposition UseStone失敗 stoneId = {} count = {}", plan[i].first,
                       plan[i].second);
      return -1;
    }
  }
  GetPiece(pieces);
  saves_.DataSave();
  return pieces;
}

// Raises both the balance and the running total; UsePiece lowers the balance alone, so the total
// keeps what has been spent.
void StoneCrafting::GetPiece(int n) {
  state_.SD.legendPiece += n;
  state_.SD.legendPieceTotal += n;
}

void StoneCrafting::UsePiece(int n) { state_.SD.legendPiece -= n; }

}  // namespace cardfort
