/*
 * Compares save records and returns each discrepancy as a line of text, an empty list meaning that
 * none was found. The small overloaded helpers append to a shared list and take the field's name
 * for the message, while the public functions choose which fields each rule covers. Nothing here
 * changes a record.
 */
#include "playtest/monkey/books.h"

#include <fmt/format.h>

namespace cardfort::monkey {
namespace {

template <typename T>
void NotBelowZero(std::vector<std::string>& out, const char* field, T value) {
  if (value < 0) out.push_back(fmt::format("{} = {}", field, value));
}

// Overload resolution prefers this to the template for a vector of int, so each bad element is
// named by its index.
void NotBelowZero(std::vector<std::string>& out, const char* field, const std::vector<int>& values) {
  for (std::size_t i = 0; i < values.size(); ++i)
    if (values[i] < 0) out.push_back(fmt::format("{}[{}] = {}", field, i, values[i]));
}

template <typename T>
void NotFallen(std::vector<std::string>& out, const char* field, T before, T after) {
  if (after < before) out.push_back(fmt::format("{}: {} → {}", field, before, after));
}

// Compares element by element, as the vectors' own < would stop at the first difference and miss
// later losses. Elements that are new in `after` are not looked at.
void NotFallen(std::vector<std::string>& out, const char* field, const std::vector<int>& before,
               const std::vector<int>& after) {
  for (std::size_t i = 0; i < before.size(); ++i) {
    // An element missing from a shorter `after` counts as 0: {3, 0} against {3} reports nothing,
    // but {3, 2} against {3} reports [1]: 2 → 0.
    const int now = i < after.size() ? after[i] : 0;
    if (now < before[i]) out.push_back(fmt::format("{}[{}]: {} → {}", field, i, before[i], now));
  }
}

void NotLost(std::vector<std::string>& out, const char* field, const std::vector<bool>& before,
             const std::vector<bool>& after) {
  // A flag beyond the end of `after` is lost too; one that was false before cannot be.
  for (std::size_t i = 0; i < before.size(); ++i)
    if (before[i] && (i >= after.size() || !after[i])) out.push_back(fmt::format("{}[{}] lost", field, i));
}

}  // namespace

// Sums in long long, so that many int counts together do not overflow. A negative count lowers the
// sum.
long long StonesHeld(const SaveData& record) {
  long long held = 0;
  record.stoneInventory.ForEach([&](int, int count) { held += count; });
  return held;
}

std::vector<std::string> NegativeBalances(const SaveData& r) {
  std::vector<std::string> out;
  NotBelowZero(out, "myMoney_Long", r.myMoney_Long);
  NotBelowZero(out, "myMoney", r.myMoney);
  NotBelowZero(out, "myJem", r.myJem);
  NotBelowZero(out, "legendPiece", r.legendPiece);
  NotBelowZero(out, "stoneGachaSuu", r.stoneGachaSuu);
  NotBelowZero(out, "playerEnergy", r.playerEnergy);
  NotBelowZero(out, "playerExpSD", r.playerExpSD);
  NotBelowZero(out, "monPaperBOX_SD", r.monPaperBOX_SD);
  NotBelowZero(out, "subMonPaperBOX_SD", r.subMonPaperBOX_SD);
  NotBelowZero(out, "equipPaperBOX_SD", r.equipPaperBOX_SD);
  r.stoneInventory.ForEach([&](int id, int count) {
    if (count < 0) out.push_back(fmt::format("stoneInventory[{}] = {}", id, count));
  });
  return out;
}

std::vector<std::string> LostProgress(const SaveData& before, const SaveData& after, bool stonesSpent) {
  std::vector<std::string> out;
  NotFallen(out, "finishChapter", before.finishChapter, after.finishChapter);
  NotFallen(out, "finishStage", before.finishStage, after.finishStage);
  NotFallen(out, "finishStageTotal", before.finishStageTotal, after.finishStageTotal);
  NotFallen(out, "playerLevelSD", before.playerLevelSD, after.playerLevelSD);
  NotFallen(out, "playerTotalExpSD", before.playerTotalExpSD, after.playerTotalExpSD);
  NotFallen(out, "monLevelBOX_SD", before.monLevelBOX_SD, after.monLevelBOX_SD);
  NotFallen(out, "subMonLevelBOX_SD", before.subMonLevelBOX_SD, after.subMonLevelBOX_SD);
  NotFallen(out, "equipLevelBOX_SD", before.equipLevelBOX_SD, after.equipLevelBOX_SD);
  NotLost(out, "subMonBoolBOX_SD", before.subMonBoolBOX_SD, after.subMonBoolBOX_SD);
  NotFallen(out, "killEnemy_Long", before.killEnemy_Long, after.killEnemy_Long);
  NotFallen(out, "legendPieceTotal", before.legendPieceTotal, after.legendPieceTotal);
  NotFallen(out, "moneyTotal_Long", before.moneyTotal_Long, after.moneyTotal_Long);
  before.stoneObtainedHistory.ForEach([&](int id, bool owned) {
    // The pointer is null when the id has no entry, which is as much a loss as an entry turned
    // false.
    const bool* still = after.stoneObtainedHistory.find(id);
    if (owned && (still == nullptr || !*still))
      out.push_back(fmt::format("stoneObtainedHistory[{}] lost", id));
  });
  // Compares totals, not kinds: going from 5 of one stone to 3 of it and 2 of another still holds
  // 5 and is not reported.
  if (!stonesSpent) NotFallen(out, "stones held", StonesHeld(before), StonesHeld(after));
  return out;
}

}  // namespace cardfort::monkey
