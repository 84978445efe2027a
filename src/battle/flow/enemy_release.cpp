// The enemy and boss pools, their release onto the field, the placing of the units, clears and
// boss deaths.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_sounds.h"
#include "core/battle_numbers.h"
#include "core/gm.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace cardfort {
namespace {

// Fills the enemy and boss pools over several frames before the battle, then releases from them
// wave by wave, in the order they were built. `_enemyObjNumNow` counts the pooled enemies and
// `_enemyObjNumFin` those already used up, so a release may begin while the pool is still growing.
// `bossSuu` is the next boss to enter. Wave clears and boss deaths pause the battle and queue
// boards, which `OpenNextBoard` opens one at a time. The battle is won only when the last wave is
// cleared, every boss is dead and no boss death is pending.
const engine::Vec2 kEnemyPark{2000, 1000};
const engine::Vec2 kBossPark{2100, 200};
constexpr float kEnemyEntryY = 6.2f;

// The x offsets of the monsters of a row, by how many stood there before the new one.
struct RowOffsets {
  std::vector<float> present;
  float added;
};
// Entry n serves a row that already holds n monsters, so its `present` list must have exactly n
// values. The offsets are later multiplied by the spread of the row.
const RowOffsets kRowOffsets[] = {
    {{}, 0},
    {{-0.6f}, 0.6f},
    {{-0.9f, 0}, 0.9f},
    {{-1.2f, -0.4f, 0.4f}, 1.2f},
    {{-1.2f, -0.6f, 0, 0.6f}, 1.2f},
};

// Indexed by sub-monster slot. `CommentPlace` uses the same two points for the lord's bubble, so
// the pairs must change together.
const engine::Vec2 kSubMonPlace[2] = {{-3, -4.7f}, {3, -4.7f}};

}  // namespace

engine::Step BattleManager::EnemyInstantiate(int wave) {
  for (int i = 0; i < bornEnemy[wave]; ++i) {
    const ObjectTemplate prefab = EnemyChoice(gm_, wave);
    Enemy* enemy = units_.CreateEnemy(prefab, kEnemyPark);
    // `_enemyObjNumNow` is both the count and the next index. When it has been set back to 0, old
    // entries are overwritten first and the vector grows only past its end.
    if (_enemyObjNumNow < static_cast<int>(enemyObjBOX.size()))
      enemyObjBOX[_enemyObjNumNow] = enemy;
    else
      enemyObjBOX.push_back(enemy);
    // Counted before the waits below, so a release that runs in between sees only entries that are
    // filled.
    ++_enemyObjNumNow;
    // Twenty enemies a frame; low-performance mode adds a frame after every other one.
    if (gm_.lowMode && i % 2 == 0) co_await engine::NextFrame();
    // The test is also true for i = 0: 25 enemies wait after the 1st and the 21st.
    if (i % 20 == 0) co_await engine::NextFrame();
  }
}

engine::Step BattleManager::BossInstantiate() {
  const int count = std::min(StageBossCount(), kMaxBosses);
  for (int i = 0; i < count; ++i) {
    const StageBoss* boss = StageBossAt(i);
    const int kind = boss->bossEnemy;
    // A kind outside the enemy table gives an empty template but still takes its place, so pool
    // index i stays in step with stage boss i.
    const ObjectTemplate prefab =
        kind >= 0 && kind < static_cast<int>(gm_.db.ED.size()) ? gm_.db.ED[kind].prefab : ObjectTemplate{};
    bossObjBOX[i] = units_.CreateBoss(prefab, i, kBossPark);
    co_await engine::NextFrame();
  }
}

void BattleManager::BattleStartMonsterSpawn() {
  // Here 0 is a monster like any other, while in the second and third choice 0 means that nothing
  // is placed.
  MonsterSpawn(gm_.startMonster);
  SubMonSpawn();
  if (gm_.startMonster2 != 0) MonsterSpawn(gm_.startMonster2);
  if (gm_.startMonster3 != 0) MonsterSpawn(gm_.startMonster3);
}

void BattleManager::MonsterSpawn(int num) {
  // Leaves before anything is changed, so a bad number or a full field uses up no slot.
  if (num < 0 || num >= static_cast<int>(gm_.db.MD.size()) || gm_.nowMonsterSuu >= kMonsterSlots) return;
  MonsterDB& record = gm_.db.MD[num];
  const int slot = gm_.nowMonsterSuu++;
  const int F = std::clamp(record.formation, 0, 2);
  std::vector<int>& row = posiListBOX[F];
  // Capped at 4 because `kRowOffsets` ends with the entry for four monsters present.
  const int n = std::min(static_cast<int>(row.size()), 4);
  const float y = -2.0f - static_cast<float>(F);
  // The rows narrow towards the back: spreads 2.0, 1.5 and 1.0 at y -2, -3 and -4. In row 1 with
  // two monsters present, these move to x -1.35 and 0 and the new one stands at 1.35.
  const float spread = 2.0f - 0.5f * static_cast<float>(F);
  const RowOffsets& offsets = kRowOffsets[n];
  for (int i = 0; i < n; ++i) {
    // A row lists slots, not monster kinds, hence the way through `monsterScriptBOX`.
    Monster* present = monsterScriptBOX[row[i]];
    if (present != nullptr) units_.MoveMonster(*present, {spread * offsets.present[i], y});
  }
  Monster* unit = units_.CreateMonster(num, record, slot, {spread * offsets.added, y});
  row.push_back(slot);
  // The slot, kind and unit must all be recorded before `MonStatusCheckBM`, which finds the unit
  // through them and otherwise skips the refresh.
  record.selectedNum = slot;
  monsterKindBOX[slot] = num;
  monsterScriptBOX[slot] = unit;
  MonStatusCheckBM(num);
}

void BattleManager::SubMonSpawn() {
  for (int slot = 0; slot < kSubMonSlots; ++slot) {
    // A party list shorter than the slots counts as empty for the rest.
    const int kind =
        slot < static_cast<int>(gm_.SD.subMonNumBOX_SD.size()) ? gm_.SD.subMonNumBOX_SD[slot] : kEmptySlot;
    if (!SubMonPlaced(kind)) continue;
    SubMonDB& record = gm_.db.subMD[kind];
    subMonScriptBOX[slot] = units_.CreateSubMon(kind, record, slot, kSubMonPlace[slot]);
    record.selectedNum = slot;
    SubMonStatusCheck(gm_, kind);
    if (subMonScriptBOX[slot] != nullptr) units_.RefreshSubMon(*subMonScriptBOX[slot]);
  }
}

bool BattleManager::SubMonPlaced(int kind) const {
  // A true result also guarantees that `kind` is a valid index into `subMD`, which `SubMonSpawn`
  // relies on.
  if (kind == kEmptySlot || kind < 0 || kind >= static_cast<int>(gm_.db.subMD.size())) return false;
  // In event stage 0 the lord is the enemy.
  return !(kind == 0 && battleMode == 1 && battleStageBM == 0);
}

void BattleManager::MonStatusCheckBM(int monNum) {
  MonStatusCheck(gm_, monNum);
  if (monNum < 0 || monNum >= static_cast<int>(gm_.db.MD.size())) return;
  const int slot = gm_.db.MD[monNum].selectedNum;
  // The kind must match as well, so that a `selectedNum` pointing to a slot held by another
  // monster does not refresh the wrong unit.
  if (slot >= 0 && slot < kMonsterSlots && monsterKindBOX[slot] == monNum &&
      monsterScriptBOX[slot] != nullptr)
    units_.RefreshMonster(*monsterScriptBOX[slot]);
}

void BattleManager::SubMonStatusCheckBM(int monNum) {
  // Takes no kind and runs even for a number outside the table; only the refresh below depends on
  // `monNum`.
  SubMonStatusCheck_Battle(gm_);
  if (monNum < 0 || monNum >= static_cast<int>(gm_.db.subMD.size())) return;
  const int slot = gm_.db.subMD[monNum].selectedNum;
  if (slot >= 0 && slot < kSubMonSlots && subMonScriptBOX[slot] != nullptr)
    units_.RefreshSubMon(*subMonScriptBOX[slot]);
}

engine::Step BattleManager::SliderCheck() {
  co_await engine::Seconds(1);
  for (int slot = 0; slot < gm_.nowMonsterSuu && slot < kMonsterSlots; ++slot)
    if (monsterScriptBOX[slot] != nullptr) units_.BindMonster(*monsterScriptBOX[slot], slot);
  for (int slot = 0; slot < kSubMonSlots; ++slot)
    if (subMonScriptBOX[slot] != nullptr) units_.BindSubMon(*subMonScriptBOX[slot], slot);
}

// --- Release ---------------------------------------------------------------------------------------

engine::Step BattleManager::EnemyBorn() {
  enemyBorn_ing = true;
  nowWave += 1;
  const int w = nowWave;
  engine::LogDebug("wave開始 wave = {0} gameTime = {1}", w, gameTime);
  if (screen_ != nullptr) screen_->SetWave(fmt::format("{} / {}", w, gameClearWave), 0);
  // `ReleaseFrom` counts on from `bornFinish`, so a new wave has to start from zero here.
  bornFinish[w] = 0;
  bornFrameFraction[w] = 0;
  engine::Step release = ReleaseFrom(w, 1.0f, false);
  co_await release;
}

engine::Step BattleManager::EnemyBornReStart(int wave) {
  enemyBorn_ing = true;
  // Rebuilds the progress from its two saved parts, for example 40 and 0.5 to 40.5. `bornFinish`
  // is left alone, so enemies already released do not come out again.
  const float from = static_cast<float>(bornFrame[wave]) + bornFrameFraction[wave];
  engine::Step release = ReleaseFrom(wave, from, true);
  co_await release;
}

// The release proper: progress j grows by the speed each frame; the wave's enemies come out in
// proportion, the rest and the wave's boss at the end.
engine::Step BattleManager::ReleaseFrom(int wave, float progress, bool resumed) {
  // The first pass works at the progress passed in; the speed is added from the second pass on.
  bool first = true;
  while (true) {
    if (!first || !resumed) {
      if (!first) progress += BattleSpeed();
    }
    first = false;
    if (progress >= static_cast<float>(bornFrameMax)) break;
    // The total owed so far, not the number for this frame. With 30 enemies, progress 45 gives
    // 4.5, so 4 are due, and if 3 are out one more is spawned.
    const int due = static_cast<int>(std::floor(progress * static_cast<float>(bornEnemy[wave]) / 300.0f));
    for (int k = bornFinish[wave]; k < due; ++k) EnemySpawn();
    bornFinish[wave] = std::max(bornFinish[wave], due);
    // Saved before the wait, so a release cut off there can be resumed by `EnemyBornReStart`.
    // Keeping the fraction preserves speeds that are not whole numbers.
    bornFrame[wave] = static_cast<int>(std::floor(progress));
    bornFrameFraction[wave] = progress - static_cast<float>(bornFrame[wave]);
    co_await engine::NextFrame();
  }
  for (int k = bornFinish[wave]; k < bornEnemy[wave]; ++k) EnemySpawn();
  bornFinish[wave] = bornEnemy[wave];
  // Looks only at the next boss in the list, so the entries have to stand in the order of their
  // waves.
  const StageBoss* boss = StageBossAt(bossSuu);
  if (boss != nullptr && boss->bossWave == wave) BossBorn();
  enemyBorn_ing = false;
  // Marks the wave as fully released: progress taken from here ends the loop at once.
  bornFrame[wave] = bornFrameMax;
  co_await engine::NextFrame();
}

void BattleManager::EnemySpawn() {
  if (_enemyObjNumFin >= _enemyObjNumNow || _enemyObjNumFin >= static_cast<int>(enemyObjBOX.size())) {
    // The pool is not full yet (or was cut short): count the enemy as gone so that the wave can clear.
    ++_enemyObjNumFin;
    gm_.killEnemyCount += 1;
    return;
  }
  Enemy* enemy = enemyObjBOX[_enemyObjNumFin++];
  const int r = RandomFrom1(gm_.random, 67);
  // Entry is spread over tenths: r = 1 gives x -3.3, r = 34 gives 0 and r = 67 gives 3.3.
  if (enemy != nullptr) units_.ReleaseEnemy(*enemy, {static_cast<float>(r - 34) / 10.0f, kEnemyEntryY});
}

void BattleManager::BossBorn() {
  const StageBoss* entry = StageBossAt(bossSuu);
  if (entry == nullptr || bossSuu >= kMaxBosses) return;
  if (bossObjBOX[bossSuu] != nullptr) units_.BossEnter(*bossObjBOX[bossSuu]);
  const int type = entry->bossType >= 2 ? 0 : entry->bossType;
  Run(BossWarning(type, entry->bossBGM));
  // Moves on even when the pool held no unit for this boss, so the next call takes the next entry.
  bossSuu += 1;
}

engine::Step BattleManager::BossWarning(int bosstype, int bossBGM) {
  sounds_.PauseBGM();
  sounds_.PlaySE1_Stage(bosstype);
  if (screen_ != nullptr) screen_->ShowBossWarning(bosstype);
  co_await engine::RealSeconds(3.9);
  co_await engine::Seconds(0.1);
  // Type 1 always changes the music, even to number 0; for other types 0 means that the paused
  // track goes on.
  if (bosstype == 1 || bossBGM != 0)
    sounds_.PlayBGM(bossBGM);
  else
    sounds_.UnPauseBGM();
}

// --- Clears and boss deaths ------------------------------------------------------------------------

bool BattleManager::AllBossesDead() const { return gm_.killBossCount >= StageBossCount(); }

void BattleManager::WaveClear() {
  Pause();
  // The cap keeps an extra clear from counting beyond the last wave.
  clearWave = std::min(clearWave + 1, gameClearWave);
  if (clearWave >= gameClearWave) {
    if (eventBool) {
      Run(EventBattleLast(0));
      return;
    }
    // With bosses still alive after the last wave, control falls through and the wave board opens
    // as usual.
    if (AllBossesDead()) {
      // A dying boss reports later; the battle goes on until it does.
      if (bossDeathPending <= 0)
        GameClear();
      else
        ReStart();
      return;
    }
  }
  sounds_.PlaySE2_Action_Super(4);
  pendingBoards_.push_back(kWaveBoard);
  if (gm_.nowChapter == 3 || gm_.nowChapter == 4) {
    // Tells `eventPopRestart` to leave the battle paused when the pop-up closes, since the board
    // queued above still has to be played.
    eventNoStart = true;
    eventPopPause();
  }
  OpenNextBoard();
}

void BattleManager::BossDeathPendingAdd() { bossDeathPending += 1; }

void BattleManager::KilledBoss(int rank) {
  // Balances one `BossDeathPendingAdd`, and comes before the early return so that the count stays
  // right after a clear.
  if (bossDeathPending > 0) bossDeathPending -= 1;
  if (gameClearBool) return;
  Pause();
  if (battleMode == 0) {
    ChoicePaperBM(RandomFrom1(gm_.random, 3));
    ChoiceMonPaperBM();
  }
  // Loot and coins are granted before the victory test, so the final boss pays out too, though it
  // opens no board.
  ChoiceStone();
  gameGetCoin += gm_.getCoinBoss;
  if (clearWave >= gameClearWave && AllBossesDead()) {
    if (bossDeathPending <= 0 && !gameOverBool) {
      GameClear();
    } else {
      ReStart();
    }
    return;
  }
  sounds_.PlaySE2_Action_Super(4);
  // Boss boards are queued by rank, 0 to 4; `kWaveBoard` must lie outside that range for
  // `OpenNextBoard` to tell them apart.
  pendingBoards_.push_back(std::clamp(rank, 0, 4));
  OpenNextBoard();
}

// Opens the board at the front of the queue when nothing else is open, or resumes when none waits.
void BattleManager::OpenNextBoard() {
  // The queue is left untouched here, so a board asked for while another is open waits for a later
  // call.
  if (cardSelect_ing || bossChestTime || gameOverBool || gameClearBool) return;
  if (pendingBoards_.empty()) {
    VictoryIfDue();
    ReStart();
    return;
  }
  const int next = pendingBoards_.front();
  pendingBoards_.erase(pendingBoards_.begin());
  if (next == kWaveBoard) {
    CardSelectStart();
  } else {
    bossChestRank = next;
    bossChestTime = true;
    BossCardSelectStart();
  }
}

void BattleManager::VictoryIfDue() {
  // Victory may fall due while a board is open, so the conditions are tested again once the queue
  // is empty.
  if (gameClearBool || gameOverBool || eventBool) return;
  if (clearWave >= gameClearWave && AllBossesDead() && bossDeathPending <= 0) GameClear();
}

}  // namespace cardfort
