#pragma once

// The books of a battle played by taps: what the record holds of every reward a result row stands
// for, what the result screen shows, and the team of a player who has finished levelling.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/flow/battle_manager.h"
#include "content/stat_type.h"
#include "core/gm.h"
#include "playtest/driver.h"

namespace cardfort::monkey {

// What a reward can be seen in: the amounts of the record that a result row stands for.
struct Holdings {
  int64_t coins = 0, gems = 0, exp = 0, stones = 0, unlocks = 0;
  std::map<int, int64_t> monPapers, subMonPapers, equipPapers;
  bool operator==(const Holdings&) const = default;
};

inline Holdings Held(const SaveData& sd) {
  Holdings h;
  h.coins = sd.myMoney_Long;
  h.gems = sd.myJem;
  h.exp = sd.playerTotalExpSD;
  sd.stoneInventory.ForEach([&](int, int count) { h.stones += count; });
  for (bool owned : sd.subMonBoolBOX_SD) h.unlocks += owned ? 1 : 0;
  for (bool owned : sd.subMonEVBoolBOX_SD) h.unlocks += owned ? 1 : 0;
  for (std::size_t k = 0; k < sd.monPaperBOX_SD.size(); ++k)
    h.monPapers[static_cast<int>(k)] = sd.monPaperBOX_SD[k];
  for (std::size_t k = 0; k < sd.subMonPaperBOX_SD.size(); ++k)
    h.subMonPapers[static_cast<int>(k)] = sd.subMonPaperBOX_SD[k];
  for (std::size_t p = 0; p < sd.equipPaperBOX_SD.size(); ++p)
    h.equipPapers[static_cast<int>(p)] = sd.equipPaperBOX_SD[p];
  return h;
}

inline int64_t Shown(const ResultView& view, int row) {
  const ResultRow& r = view.rewards.at(row);
  return r.shown && !r.amount.empty() ? std::stoll(r.amount) : 0;
}

// `before` with every amount that the result of a battle of that mode and stage shows added to it.
// Each stone row is one stone more, and the new sub-monster or ticket row one thing more owned.
inline Holdings PlusShown(Holdings h, const ResultView& view, const BattleManager& battle, const GM& gm,
                          int mode, int stage) {
  using BM = BattleManager;
  h.coins += Shown(view, BM::RowCoin);
  h.gems += Shown(view, BM::RowGem);
  h.exp += Shown(view, BM::RowExp);
  for (int k = 0; k < 2; ++k) h.monPapers[battle.getMonPaperNumBOX[k]] += Shown(view, BM::RowMonPaper0 + k);
  if (mode == 1) h.subMonPapers[gm.db.stageData_Event.at(stage).subMonNum] += Shown(view, BM::RowSubMonPaper);
  for (int p = 0; p < 6; ++p) h.equipPapers[p] += Shown(view, BM::RowEquipPaper0 + p);
  for (int k = 0; k < 3; ++k) h.stones += view.rewards.at(BM::RowStone0 + k).shown ? 1 : 0;
  h.unlocks += view.rewards.at(BM::RowNewSubMon).shown ? 1 : 0;
  return h;
}

inline std::string Differences(const Holdings& want, const Holdings& got) {
  std::string out;
  auto one = [&](const std::string& what, int64_t w, int64_t g) {
    if (w != g) out += what + " " + std::to_string(g) + " (shown: " + std::to_string(w) + ") ";
  };
  one("coins", want.coins, got.coins);
  one("gems", want.gems, got.gems);
  one("experience", want.exp, got.exp);
  one("stones", want.stones, got.stones);
  one("sub-monsters and tickets", want.unlocks, got.unlocks);
  for (const auto& [k, v] : want.monPapers)
    one("monster papers " + std::to_string(k), v, got.monPapers.at(k));
  for (const auto& [k, v] : want.subMonPapers)
    one("sub-monster papers " + std::to_string(k), v, got.subMonPapers.at(k));
  for (const auto& [k, v] : want.equipPapers)
    one("equipment papers " + std::to_string(k), v, got.equipPapers.at(k));
  return out;
}

// The top level of every equipment part: the equipment tables end there.
constexpr int kTopEquipLevel = 30;

// The stone kind of `part` whose effect is `type`, as a God stone's id.
inline int GodStone(const GM& gm, int part, StatType type) {
  const auto& kinds = gm.stoneDB.box.at(part);
  for (std::size_t kind = 0; kind < kinds.size(); ++kind)
    if (kinds[kind].statType == type && kinds[kind].bool_God)
      return part * 1000 + 6 * 100 + static_cast<int>(kind);
  ADD_FAILURE() << "part " << part << " has no God stone of effect " << static_cast<int>(type);
  return 9999;
}

// A player who has levelled everything: every monster and sub-monster at its top level, the lord and
// the strongest sub-monster in the party, every equipment part at its top level, and the first preset
// filled with God stones of the effects that raise damage most. Set through the record, as the
// equipment and roster screens would leave it.
inline void SetFinishedTeam(playtest::Driver& driver) {
  GM& gm = driver.game().GameManager();
  // The record's arrays keep their length; the kinds the content has take their top levels.
  std::vector<int> monLevels = gm.SD.monLevelBOX_SD, subLevels = gm.SD.subMonLevelBOX_SD;
  for (std::size_t k = 0; k < gm.db.MD.size() && k < monLevels.size(); ++k)
    monLevels[k] = static_cast<int>(gm.db.MD[k].requiredExp.size());
  for (std::size_t k = 0; k < gm.db.subMD.size() && k < subLevels.size(); ++k)
    subLevels[k] = static_cast<int>(gm.db.subMD[k].requiredExp.size());
  using S = StatType;
  const std::vector<std::vector<S>> byPart = {
      {S::AtkDmg_Near, S::AtkDmg_Far, S::BossDamage, S::AtkDmg_Normal, S::AtkDmg_Fire},
      {S::CriPer, S::CriDmg, S::CriPerMag, S::CriDmgMag, S::HPMaxEnemyDamage},
      {S::CriPer, S::CriDmg, S::BadTimeUp_Fire, S::BadTimeUp_Paralysis, S::BadTimeUp_Frozen},
      {S::AtkDmg_Near, S::AtkDmg_Far, S::BossDamage, S::HPMaxEnemyDamage, S::StartDmg},
      {S::CriPerMag, S::CriDmgMag, S::BossDamage, S::HPMaxEnemyDamage, S::AtkDmg_SubMon},
      {S::AtkDmg_Near, S::AtkDmg_Far, S::StartDmg, S::PinchDmg, S::GetCoinMag},
  };
  std::vector<int> preset(SaveSizes::kPresetSlots, 9999);
  for (int part = 0; part < 6; ++part)
    for (std::size_t slot = 0; slot < byPart[part].size(); ++slot)
      preset[part * 10 + slot] = GodStone(gm, part, byPart[part][slot]);
  const nlohmann::json fields = {
      {"monLevelBOX_SD", monLevels}, {"subMonLevelBOX_SD", subLevels},
      {"subMonNumBOX_SD", {0, 9}},   {"equipLevelBOX_SD", std::vector<int>(6, kTopEquipLevel)},
      {"equipStonePresetNum_SD", 1}, {"equipStoneBOX_SD", preset},
  };
  for (const auto& [field, value] : fields.items())
    ASSERT_TRUE(driver.Execute("set " + field + " " + value.dump()).value("ok", false)) << field;
}

}  // namespace cardfort::monkey
