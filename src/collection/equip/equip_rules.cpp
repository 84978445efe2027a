/*
 * Holds the equipment rules apart from the windows: where a stone goes in a part, when a part can
 * level up, which frame it gets, how the effects of a preset add up and which presets are open.
 * The functions keep no state; they work from the slots, tables or GM passed in and return an
 * answer for the caller to act on. LoadEquipTables builds the tables that CheckLevelUp and Bonus
 * index, and trims them so that one level check covers both cost tables.
 */
#include "collection/equip/equip_rules.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

#include <nlohmann/json.hpp>
#include "core/gm.h"
#include "engine/log.h"

namespace cardfort {

int EquipTables::Bonus(int part, int level) const {
  const std::vector<int>& table = equip::IsAttackPart(part) ? equipPrm_Attack : equipPrm_HP;
  return level >= 0 && level < static_cast<int>(table.size()) ? table[level] : 0;
}

namespace equip {
namespace {

// The kinds that name a monster, by part: only one of them fits a part at a time.
struct MonsterKinds {
  int part, first, last;
};
constexpr MonsterKinds kMonsterKinds[] = {{Part::Hand, 21, 22}, {Part::Hood, 20, 22}, {Part::Mantle, 19, 24}};

// Frame rarity by the sum of the slot rarities (the O-parts and God cases come first).
struct FrameStep {
  int minSum, rarity;
};
// Highest first, because FrameRarity takes the first step that the sum reaches: 14 misses 18,
// reaches 13 and gives 3.
constexpr FrameStep kFrameSteps[] = {{18, 4}, {13, 3}, {8, 2}, {3, 1}};

bool ApproximatelyEqual(double a, double b) {
  // The tolerance is relative, so it shrinks to almost nothing beside 0: 2.000001 counts as equal
  // to 2, but 0.001 does not count as 0.
  double tolerance = std::max(1e-6 * std::max(std::fabs(a), std::fabs(b)), 8.0 * FLT_TRUE_MIN);
  return std::fabs(a - b) < tolerance;
}

// Values of these kinds count from 1, so StoneStatusText adds up what lies above 1.
bool IsValueOneBase(StatType t) { return t == StatType::CriPerMag || t == StatType::CriDmgMag; }
bool IsValue2OneBase(StatType t) {
  return t == StatType::DmgAndSP_MiniDra || t == StatType::DmgAndSP_Sockgon || t == StatType::DmgAndSP_Knight;
}
bool IsStartKind(StatType t) { return t == StatType::Start01 || t == StatType::Start02; }

}  // namespace

int FrameRarity(const std::vector<int>& slots) {
  int sum = 0, oparts = 0, god = 0;
  for (int id : slots) {
    if (id == kNoStone) continue;
    int r = stone_id::RarityOf(id);
    sum += r;
    oparts += r == Rarity::Oparts;
    god += r == Rarity::God;
  }
  // A sum of 25 with more O-parts than God stones fails here and passes the next test. Below 25, a
  // part with at least as many God stones as O-parts is rated by the steps.
  if (sum >= 25 && god >= oparts) return Rarity::God;
  if (sum >= 23 && god < oparts) return Rarity::Oparts;
  for (const FrameStep& step : kFrameSteps) {
    if (sum >= step.minSum) return step.rarity;
  }
  return Rarity::Normal;
}

bool IsMonsterKind(int part, int kind) {
  for (const MonsterKinds& m : kMonsterKinds) {
    if (m.part == part) return kind >= m.first && kind <= m.last;
  }
  return false;
}

// The order of the checks decides the outcome: a rival stone is looked for before a free slot.
// With kind 20 in slot 2 of a Hood and slot 0 empty, choosing kind 22 gives Replace at slot 2, not
// FreeSlot at 0.
EquipCheck CheckEquip(int part, const std::vector<int>& slots, int stoneId) {
  int n = std::min<int>(kSlotsPerPart, static_cast<int>(slots.size()));
  for (int i = 0; i < n; ++i) {
    if (slots[i] == stoneId) return {EquipCheck::AlreadyInPart, i};
  }
  int kind = stone_id::KindOf(stoneId);
  for (int i = 0; i < n; ++i) {
    if (slots[i] != kNoStone && stone_id::KindOf(slots[i]) == kind) return {EquipCheck::Replace, i};
  }
  if (IsMonsterKind(part, kind)) {
    for (int i = 0; i < n; ++i) {
      if (slots[i] != kNoStone && IsMonsterKind(part, stone_id::KindOf(slots[i])))
        return {EquipCheck::Replace, i};
    }
  }
  for (int i = 0; i < n; ++i) {
    if (slots[i] == kNoStone) return {EquipCheck::FreeSlot, i};
  }
  return {EquipCheck::ChooseSlot, -1};
}

LevelUp CheckLevelUp(const EquipTables& tables, int level, int papers, int64_t coins) {
  // Past this test the level lies below the last index, which keeps both lookups in range for
  // levels from 0 up. An empty paper table makes MaxLevel -1, so level 0 already counts as the
  // highest.
  if (level >= tables.MaxLevel()) return LevelUp::MaxLevel;
  if (papers < tables.equip_requiredPaper[level] || coins < tables.equip_requiredCoin[level])
    return LevelUp::NotEnough;
  return LevelUp::Ok;
}

std::string StatusValueString(float value, bool isFirstOfStartKind) {
  if (ApproximatelyEqual(value, 0)) return isFirstOfStartKind ? "0" : "";
  double nearest = std::nearbyint(static_cast<double>(value));  // halves to even
  if (ApproximatelyEqual(value, nearest)) return fmt::format("{}", static_cast<int64_t>(nearest));
  // The text has two decimals here, so removing zeros stops at the point at the latest. 1.5 goes
  // from "1.50" to "1.5"; 1.999 goes from "2.00" to "2." and then loses the point.
  std::string text = fmt::format("{:.2f}", value);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string StoneStatusText(const GM& gm, const std::vector<int>& preset) {
  struct Total {
    // Points at GM's entry, which must stay in place until the text is built.
    const StoneData* data;
    float value, value2;
  };
  std::map<int, Total> totals;
  for (int id : preset) {
    if (id == kNoStone || !gm.StoneExists(id)) continue;
    const StoneData& d = gm.ReturnStoneData(id);
    int r = stone_id::RarityOf(id);
    // Stones of one number share a line whatever their rarity; the first one met sets the starting
    // values.
    auto [it, fresh] = totals.try_emplace(d.stoneNum, Total{&d, 0, 0});
    if (fresh) {
      it->second.value = IsValueOneBase(d.statType) ? 1.0f : 0.0f;
      it->second.value2 = IsValue2OneBase(d.statType) ? 1.0f : 0.0f;
    }
    float v = r < static_cast<int>(d.value.size()) ? d.value[r] : 0;
    float v2 = r < static_cast<int>(d.value2.size()) ? d.value2[r] : 0;
    // Two stones of 1.2 and 1.3 give 1 + 0.2 + 0.3 = 1.5, not 2.5.
    it->second.value += IsValueOneBase(d.statType) ? v - 1 : v;
    it->second.value2 += IsValue2OneBase(d.statType) ? v2 - 1 : v2;
  }
  if (totals.empty()) return "-";
  std::string text;
  for (const auto& [number, total] : totals) {
    if (!text.empty()) text += "\n";
    const StoneData& d = *total.data;
    text += gm.ReturnTextArea(d.frontSentence) + StatusValueString(total.value, IsStartKind(d.statType)) +
            gm.ReturnTextArea(d.centralSentence) + StatusValueString(total.value2, false) +
            gm.ReturnTextArea(d.backSentence);
  }
  return text;
}

// One pass fills a bucket for each rarity, and joining the buckets from the top keeps the
// inventory order inside each without a sort.
std::vector<int> BuildMyStoneListByEquip_Bucket(const GM& gm, int part) {
  std::array<std::vector<int>, Rarity::Count> buckets;
  gm.SD.stoneInventory.ForEach([&](int id, int count) {
    if (count > 0 && stone_id::PartOf(id) == part) buckets[stone_id::RarityOf(id)].push_back(id);
  });
  std::vector<int> list;
  for (int r = Rarity::Count - 1; r >= 0; --r) list.insert(list.end(), buckets[r].begin(), buckets[r].end());
  return list;
}

bool IsPresetUnlocked(int preset, int finishStage) {
  switch (preset) {
    case 1:
      return true;
    case 2:
      return finishStage >= 5;
    case 3:
      return finishStage >= 10;
    case 4:
      return finishStage >= 20;
    // Presets 5 to 8 have no stage condition; a number outside 1 to 8 is locked.
    default:
      return preset >= 5 && preset <= 8;
  }
}

}  // namespace equip
}  // namespace cardfort

namespace cardfort {

EquipTables LoadEquipTables(const std::string& fileText, const std::string& bonusText) {
  EquipTables tables;
  try {
    auto json = nlohmann::json::parse(fileText);
    tables.equip_requiredPaper = json.value("equip_requiredPaper", std::vector<int>());
    tables.equip_requiredCoin = json.value("equip_requiredCoin", std::vector<int>());
    // If this second parse fails, the costs read above are kept and the bonus tables stay empty,
    // which Bonus answers with 0.
    auto bonus = bonusText.empty() ? json : nlohmann::json::parse(bonusText);
    tables.equipPrm_Attack = bonus.value("equipPrm_Attack", std::vector<int>());
    tables.equipPrm_HP = bonus.value("equipPrm_HP", std::vector<int>());
  } catch (const nlohmann::json::exception& e) {
    engine::LogWarning("[Equip] The equipment tables do not read: {}", e.what());
  }
  // A coin table shorter than the paper table would be read past its end.
  if (tables.equip_requiredCoin.size() < tables.equip_requiredPaper.size())
    tables.equip_requiredPaper.resize(tables.equip_requiredCoin.size());
  // Ten paper entries beside eight coin entries have been cut to eight, so the highest level is
  // then 7.
  return tables;
}

}  // namespace cardfort
