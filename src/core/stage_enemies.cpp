/*
 * Sets the strength of the chosen stage's enemies and draws which one appears in a wave. Both
 * functions begin with SpawnOf, which turns the battle mode and stage number into pointers to that
 * stage's lists. EnemyCalculation writes its results into the shared enemy table, whereas
 * EnemyChoice only returns a template from it.
 */
#include "core/stage_enemies.h"

#include "core/battle_numbers.h"
#include "core/gm.h"
#include "core/table_entry.h"
#include "engine/log.h"

namespace cardfort {
namespace {

// The stage's enemy list and its wave shares, for a normal or an event stage.
struct StageSpawn {
  // Null means the stage number is out of range, so callers test it before using the other
  // pointers. All three point into gm.db and own nothing.
  const std::vector<int>* stageEnemy = nullptr;
  const std::vector<WaveData>* WD = nullptr;
  const std::vector<StageBoss>* stageBoss = nullptr;
  int hpMag = 0, powerMag = 0;
};

StageSpawn SpawnOf(const GM& gm) {
  StageSpawn s;
  if (gm.battleMode != 0) {
    if (gm.battleStage < 0 || gm.battleStage >= static_cast<int>(gm.db.stageData_Event.size())) return s;
    const Stage_EventDB& e = gm.db.stageData_Event[gm.battleStage];
    s = {&e.stageEnemy, &e.WD, &e.stageBoss, EntryOr0(e.hpMagBOX, gm.stageLevel),
         EntryOr0(e.powerMagBOX, gm.stageLevel)};
  } else {
    if (gm.battleStage < 0 || gm.battleStage >= static_cast<int>(gm.db.stageData.size())) return s;
    const StageDB& n = gm.db.stageData[gm.battleStage];
    s = {&n.stageEnemy, &n.WD, &n.stageBoss, n.hpMag, n.powerMag};
  }
  return s;
}

// Starts from the base values each time, so repeated calls do not add up, and an enemy listed both
// as normal and as boss is scaled once in effect.
void ScaleEnemy(GM& gm, int kind, float hpFactor, float powerFactor) {
  if (kind < 0 || kind >= static_cast<int>(gm.db.ED.size())) return;
  EnemyDB& e = gm.db.ED[kind];
  e.enemyHP = CeilToLong(static_cast<double>(hpFactor) * e.baseHP);
  e.enemyPower = CeilToLong(static_cast<double>(powerFactor) * e.basePW);
}

}  // namespace

void EnemyCalculation(GM& gm) {
  const StageSpawn s = SpawnOf(gm);
  if (s.stageEnemy == nullptr) return;
  // The stage's number is a percentage added on top: 50 gives a factor of 1.5, and 0 leaves the
  // base value.
  const float hpFactor = static_cast<float>(s.hpMag) / 100.0f + 1.0f;
  const float powerFactor = static_cast<float>(s.powerMag) / 100.0f + 1.0f;
  for (int kind : *s.stageEnemy) ScaleEnemy(gm, kind, hpFactor, powerFactor);
  for (const StageBoss& boss : *s.stageBoss) ScaleEnemy(gm, boss.bossEnemy, hpFactor, powerFactor);
}

const ObjectTemplate& EnemyChoice(GM& gm, int wave) {
  // Static, because the function returns a reference that must outlive the call.
  static const ObjectTemplate kNone;
  // Drawn before the stage is checked, so each call takes one number from gm.random even when
  // there is no enemy to return.
  const int r = RandomFrom1(gm.random, 100);
  const StageSpawn s = SpawnOf(gm);
  if (s.stageEnemy == nullptr || s.stageEnemy->empty()) return kNone;
  auto templateOf = [&](int i) -> const ObjectTemplate& {
    const int kind = (*s.stageEnemy)[i];
    return kind >= 0 && kind < static_cast<int>(gm.db.ED.size()) ? gm.db.ED[kind].prefab : kNone;
  };
  if (wave >= 0 && wave < static_cast<int>(s.WD->size())) {
    const auto& per = (*s.WD)[wave].per;
    int sum = 0;
    // Adds up the shares until they reach the draw. With shares 50, 30 and 20 and a draw of 65,
    // the sum goes 50, 80 and the second enemy is chosen. Shares without an enemy in the list are
    // ignored. If the sum never reaches the draw, as with a total of 80 and a draw of 90, the
    // first enemy is used.
    for (size_t i = 0; i < per.size() && i < s.stageEnemy->size(); ++i) {
      sum += per[i];
      if (sum >= r) return templateOf(static_cast<int>(i));
    }
  }
  engine::LogDebug("例外処理 該当のプレハブがなかった場合1番目のエネミーを出すようにする");
  return templateOf(0);
}

}  // namespace cardfort
