/*
 * Sets up one battle and drives its wave clock. Start takes the tutorial path or the ordinary one,
 * where BMInit copies stage and mode from GM and works out the size and time of every wave in
 * advance. BattleStart then begins the first release, and from there Update runs WaveClock, which
 * compares the running kill count with the wave totals to clear waves, count down and release the
 * next. Pause and ReStart switch playBool, the engine's time scale and the release step together,
 * and CanRun decides whether a resume is allowed.
 */
#include "battle/flow/battle_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/flow/battle_sounds.h"
#include "battle/flow/player.h"
#include "core/battle_numbers.h"
#include "core/bonus_rewards.h"
#include "core/gm.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace cardfort {

BattleManager* BattleManager::ins = nullptr;

// The header writes these kinds as plain numbers. The receivers are registered by BonusKind and
// cleared by the header's constants, so the build stops here if the two drift apart.
static_assert(BattleManager::kRebornReward == BonusKind::Reborn &&
              BattleManager::kDoubleReward == BonusKind::BattleRewardAgain &&
              BattleManager::kEnergyReward == BonusKind::BattleEnergy &&
              BattleManager::kReRollReward == BonusKind::ReRoll);

BattleManager::BattleManager(GM& gm, BattleUnits& units, BattleSounds& sounds, BattleSetupTables tables,
                             std::vector<LanguageTextArea> texts)
    : Node("BattleManager"),
      gm_(gm),
      units_(units),
      sounds_(sounds),
      tables_(std::move(tables)),
      texts_(std::move(texts)) {
  ins = this;
  // The controller updates before every unit, so they all read this frame's time.
  updateOrder = -100;
  enemyObjBOX.reserve(256);
  // The battle pays these bonus kinds while it lives.
  auto& bonus = BonusRewards::Instance();
  bonus.SetReceiver(BonusKind::Reborn, [this] { Ad_Reborn(); });
  bonus.SetReceiver(BonusKind::BattleRewardAgain, [this] { Ad_ReGetBattle(); });
  bonus.SetReceiver(BonusKind::BattleEnergy, [this] { Ad_EnergyCharge(); });
  bonus.SetReceiver(BonusKind::ReRoll, [this] { Ad_ReRoll(); });
}

BattleManager::~BattleManager() {
  // Leaving the scene by any way ends the tutorial battle's borrowed record.
  if (eventBool) RestoreTutorialRecord();
  // A re-battle makes the next controller before this one goes: its receivers stay.
  if (ins != this) return;
  ins = nullptr;
  for (int kind : {kRebornReward, kDoubleReward, kEnergyReward, kReRollReward})
    BonusRewards::Instance().ClearReceiver(kind);
}

std::string BattleManager::Lang(int n) const {
  if (n < 0 || n >= static_cast<int>(texts_.size())) return {};
  return gm_.ReturnTextArea(texts_[n]);
}

void BattleManager::Start() {
  if (screen_ != nullptr) screen_->ShowPopUp(false, {}, {});
  // The tutorial is its own stage: a stage chosen while the chapter still reads 2 (a debug jump, a
  // stale chapter) is an ordinary battle and must not borrow the record.
  if (gm_.nowChapter == 2 && gm_.battleMode == 0 && gm_.battleStage == 0) {
    eventBool = true;
    EventStart();
    return;
  }
  BattleAwakeStart();
  BMInit();
  BattleStartMonsterSpawn();
  engine::LogDebug("Start終了");
}

// --- Stage -----------------------------------------------------------------------------------------

int BattleManager::StageBossCount() const {
  if (battleMode != 0) {
    const auto& stages = gm_.db.stageData_Event;
    return battleStageBM >= 0 && battleStageBM < static_cast<int>(stages.size())
               ? static_cast<int>(stages[battleStageBM].stageBoss.size())
               : 0;
  }
  const auto& stages = gm_.db.stageData;
  return battleStageBM >= 0 && battleStageBM < static_cast<int>(stages.size())
             ? static_cast<int>(stages[battleStageBM].stageBoss.size())
             : 0;
}

// Points into the stage table itself, so the caller owns nothing; null for a stage or boss number
// outside the table.
const StageBoss* BattleManager::StageBossAt(int i) const {
  const std::vector<StageBoss>* bosses = nullptr;
  if (battleMode != 0) {
    if (battleStageBM >= 0 && battleStageBM < static_cast<int>(gm_.db.stageData_Event.size()))
      bosses = &gm_.db.stageData_Event[battleStageBM].stageBoss;
  } else if (battleStageBM >= 0 && battleStageBM < static_cast<int>(gm_.db.stageData.size())) {
    bosses = &gm_.db.stageData[battleStageBM].stageBoss;
  }
  return bosses != nullptr && i >= 0 && i < static_cast<int>(bosses->size()) ? &(*bosses)[i] : nullptr;
}

const Stage_EventDB* BattleManager::EventStage() const {
  if (battleMode != 1 || battleStageBM < 0 ||
      battleStageBM >= static_cast<int>(gm_.db.stageData_Event.size()))
    return nullptr;
  return &gm_.db.stageData_Event[battleStageBM];
}

const StageDB* BattleManager::NormalStage() const {
  if (battleMode != 0 || battleStageBM < 0 || battleStageBM >= static_cast<int>(gm_.db.stageData.size()))
    return nullptr;
  return &gm_.db.stageData[battleStageBM];
}

void BattleManager::BMInit() {
  nowWave = clearWave = 0;
  gm_.killEnemyCount = 0;
  gm_.killBossCount = 0;
  deathCount = 0;
  playerLife = 3;
  bossDeathPending = 0;
  bossSuu = 0;
  enemyBorn_ing = false;
  reRollCount = 0;
  getStar = 0;
  gameOverBool = gameClearBool = false;
  rewardWritten = doubled = false;
  started = false;
  // A flag left from another battle must not let this one run before it starts.
  gm_.playBool = false;
  // Stage and mode are copied before the wave count, the enemy numbers and the loot are set up,
  // because EventStage, EnemyBornCalculation and gameGetRewardInit's later users read these copies
  // and not GM.
  battleStageBM = gm_.battleStage;
  timeMag = std::max(1, gm_.op_timeScale);
  battleMode = gm_.battleMode;

  std::string stage;
  // The tutorial borrows stage 0, which no player picks: it is named for what it is.
  if (eventBool)
    stage = Lang(BattleText::TutorialStage);
  else if (const Stage_EventDB* e = EventStage())
    stage = "Stage\n" + gm_.ReturnText(e->stageName);
  else
    stage = fmt::format("Stage {}        ", battleStageBM);
  if (screen_ != nullptr) screen_->SetStage(stage);

  if (battleMode == 0)
    gameClearWave = battleStageBM <= 2 ? 5 : battleStageBM <= 4 ? 10 : 20;
  else if (const Stage_EventDB* e = EventStage())
    gameClearWave = e->stageWave;
  else
    gameClearWave = kMaxWaves;
  // Keeps wave numbers inside the arrays sized by kMaxWaves; an event stage listing 0 waves still
  // gets one.
  gameClearWave = std::clamp(gameClearWave, 1, kMaxWaves);
  bornEnemy.fill(0);
  waveEnemyCountBOX.fill(0);
  // Must go upwards from 1: each wave adds to the total of the one before, and entry 0 stays 0 as
  // the base.
  for (int w = 1; w <= gameClearWave; ++w) EnemyBornCalculation(w);
  if (screen_ != nullptr) screen_->SetWave(fmt::format("1 / {}", gameClearWave), 0);

  gameGetRewardInit();
  BackGroundSet();
  AutoChangeButtonEdit();

  gm_.battleInitGMBool = true;
  BattleStartInit(gm_, tables_);
  WaveTimeSet();
  WaveBeforeTimeSet();
  if (battleMode == 1) {
    gm_.energyReturnBool = true;
    EffectiveSet();
  }
  bossChestTime = false;
  if (screen_ != nullptr) {
    screen_->SetLives(playerLife);
    screen_->ShowIntro(true, gm_.language == 0 ? "バトル準備中" : "Preparing for Battle", Lang(0));
    screen_->ShowStartButton(false);
    screen_->ShowResult(false, {});
    screen_->SetSpeed(fmt::format("×{}", timeMag));
  }
}

void BattleManager::EnemyBornCalculation(int wave) {
  Random& random = gm_.random;
  const int s = battleStageBM;
  if (wave <= 5) {
    // One enemy plus 3 to 5 for each wave number, so wave 3 has 10 to 16.
    int enemies = 1;
    for (int i = 0; i < wave; ++i) enemies += random.Between(3, 5);
    bornEnemy[wave] = enemies;
  } else {
    const int c = random.Between(0, 20);
    // Turns c into a factor of 0.9 to 1.1 on a base that grows with wave and stage. Wave 8 of
    // stage 10 has base 2 + 40 = 42; c = 15 gives 1.05, so 44.1, rounded to 44 enemies.
    const float f = static_cast<float>(c - 10) / 100.0f + 1.0f;
    float base;
    if (wave <= 10)
      base = static_cast<float>(s) * 0.2f + static_cast<float>(5 * wave);
    else if (wave <= 15)
      base = static_cast<float>(s) * 0.5f + static_cast<float>(5 * wave);
    else
      base = static_cast<float>(5 * wave + s);
    const float enemies = f * base;
    bornEnemy[wave] = static_cast<int>(std::nearbyint(static_cast<double>(enemies)));
  }
  // The pool holds at most its capacity over the whole stage.
  const int room = kEnemyPool - waveEnemyCountBOX[wave - 1];
  // Once the total reaches kEnemyPool, later waves shrink to 0 enemies, a size WaveClock has to
  // allow for.
  bornEnemy[wave] = std::clamp(bornEnemy[wave], 0, room);
  waveEnemyCountBOX[wave] = waveEnemyCountBOX[wave - 1] + bornEnemy[wave];
}

void BattleManager::WaveTimeSet() {
  for (int i = 0; i < gameClearWave; ++i) waveNextTime[i] = static_cast<float>(i * 20) * gm_.waveTimePer;
}

void BattleManager::WaveBeforeTimeSet() {
  // The 5 matches the countTime set by StartCountdown. Entries past the stage's last wave hold no
  // real time, so WaveClock tests nowWave against gameClearWave before reading one.
  for (int i = 0; i < kMaxWaves; ++i) waveNextTime_before5[i] = waveNextTime[i] - 5;
}

// --- Start, speed, pause --------------------------------------------------------------------------

void BattleManager::BattleStart() {
  if (started || gm_.playBool) return;
  // Set before TimeScaleCheck: ApplyTimeScale gives a started battle that is held a scale of 0,
  // but one not yet started its full speed.
  started = true;
  TimeScaleCheck();
  if (screen_ != nullptr) {
    screen_->ShowIntro(false, {}, {});
    screen_->ShowStartButton(false);
  }
  HideIntroFigures();
  sounds_.PlayBGM(startBgmNum);
  gm_.playBool = true;
  coroutine_ = GetEngine()->Steps().Start(*this, EnemyBorn());
  LordCommentOn();
  Run(SliderCheck());
}

void BattleManager::TimeScaleCheck() {
  if (IsTutorialBattle())
    timeMagMax = 2;
  else if (gm_.debugMode && !gm_.testMode)
    timeMagMax = 10;
  else
    timeMagMax = 5;
  timeMag = std::clamp(timeMag, 1, timeMagMax);
  ApplyTimeScale();
}

void BattleManager::ApplyTimeScale() {
  if (GetEngine() != nullptr) GetEngine()->SetTimeScale(CanRun() || !started ? BattleSpeed() : 0.0);
  if (screen_ != nullptr) screen_->SetSpeed(fmt::format("×{}", timeMag));
}

void BattleManager::T_TimeScaleChangeButton() {
  sounds_.UiSound(UiSound::Normal);
  if (IsTutorialBattle()) {
    timeMag = timeMag < 2 ? 2 : 1;
  } else if (gm_.debugMode && !gm_.testMode) {
    // Steps 1 to 5 one by one, then 10, 20 and back to 1, while an ordinary battle returns to 1
    // after timeMagMax.
    timeMag = timeMag == 5 ? 10 : timeMag == 10 ? 20 : timeMag == 20 ? 1 : timeMag + 1;
  } else {
    timeMag = timeMag < timeMagMax ? timeMag + 1 : 1;
  }
  // The new step takes effect only where the battle runs; a held battle keeps its time scale of 0.
  if (GetEngine() != nullptr && gm_.playBool && CanRun()) GetEngine()->SetTimeScale(BattleSpeed());
  if (screen_ != nullptr) screen_->SetSpeed(fmt::format("×{}", timeMag));
  gm_.op_timeScale = timeMag;
}

bool BattleManager::HoldsBattle() const {
  return cardSelect_ing || bossChestTime || menuOpen || popUpOpen || gameOverBool || gameClearBool ||
         tutorialLeaving_ || !pendingBoards_.empty();
}

bool BattleManager::CanRun() const { return started && !HoldsBattle(); }

// A stopped step never reaches its own end, so the flag is cleared here; left true, it would keep
// ReStart from resuming the release.
void BattleManager::StopRelease() {
  coroutine_.Stop();
  enemyBorn_ing = false;
}

void BattleManager::Pause() {
  if (GetEngine() != nullptr) GetEngine()->SetTimeScale(0);
  gm_.playBool = false;
  StopRelease();
}

void BattleManager::ReStart() {
  // Before the start only the introduction runs, at its own speed.
  if (!started && !HoldsBattle()) {
    if (GetEngine() != nullptr) GetEngine()->SetTimeScale(1);
    return;
  }
  if (!CanRun()) return;
  if (GetEngine() != nullptr) GetEngine()->SetTimeScale(BattleSpeed());
  // Resumes the earliest begun wave whose release is unfinished. With nowWave 3, bornFrame[1] at
  // 300 and bornFrame[2] at 120, it restarts from wave 2.
  if (!enemyBorn_ing) {
    for (int w = 1; w <= kMaxWaves; ++w) {
      if (w <= nowWave && bornFrame[w] != bornFrameMax) {
        coroutine_ = GetEngine()->Steps().Start(*this, EnemyBornReStart(w));
        break;
      }
    }
  }
  gm_.playBool = true;
}

// --- The wave clock --------------------------------------------------------------------------------

void BattleManager::Update(float dt) {
  BMDelta = dt;
  if (playerScript != nullptr && screen_ != nullptr) screen_->SetLordDown(playerScript->downState);
  if (battleAwakeTimeBool || !gm_.playBool) return;
  WaveClock();
}

void BattleManager::WaveClock() {
  gameTime += BMDelta;
  // Share of the current wave killed, from running totals: 25 kills with 10 in the cleared waves
  // and 20 in this one give 15 / 20 = 0.75. The first test keeps the index in range and the second
  // avoids dividing by zero for an empty wave.
  const float progress = clearWave >= gameClearWave || bornEnemy[clearWave + 1] == 0
                             ? 1.0f
                             : static_cast<float>(gm_.killEnemyCount - waveEnemyCountBOX[clearWave]) /
                                   static_cast<float>(bornEnemy[clearWave + 1]);
  if (screen_ != nullptr)
    screen_->SetWave(fmt::format("{} / {}", std::max(1, nowWave), gameClearWave), progress);

  if (countDownBool) {
    countTime -= BMDelta;
    // The part of the current second already gone: 3.25 left gives 0.75. The text adds 0.4 before
    // rounding, so 3.25 reads 4 and 3.05 reads 3.
    const float fraction = 1.0f - std::fmod(countTime, 1.0f);
    if (screen_ != nullptr)
      screen_->SetCountdown(true, fmt::format("{:.0f}", std::max(0.0f, countTime + 0.4f)), fraction);
  }

  if (clearWave < nowWave && gm_.killEnemyCount >= waveEnemyCountBOX[clearWave + 1]) {
    WaveClear();
    // A paused battle begins no wave.
    if (!gm_.playBool) return;
  }

  // With over 100 enemies of the begun waves not yet killed, no countdown or wave starts. gameTime
  // still runs on, so a due countdown begins as soon as the number falls to 100.
  if (waveEnemyCountBOX[nowWave] - gm_.killEnemyCount > 100) return;

  // Every enemy of the begun waves is dead: the next countdown starts at once.
  if (!countDownBool && nowWave < gameClearWave && clearWave == nowWave && !enemyBorn_ing && nowWave > 0 &&
      gameTime < waveNextTime_before5[nowWave]) {
    engine::LogDebug("敵全滅！ 次wave開始！");
    gameTime = waveNextTime_before5[nowWave];
    StartCountdown();
    return;
  }

  if (countDownBool) {
    if (nowWave < gameClearWave && gameTime > waveNextTime[nowWave]) {
      // A wave still being released holds the next one at a count of 0, tried again each frame;
      // starting now would replace the handle of the running release in coroutine_.
      if (enemyBorn_ing) {
        countTime = 0;
        return;
      }
      coroutine_ = GetEngine()->Steps().Start(*this, EnemyBorn());
      countDownBool = false;
      if (screen_ != nullptr) screen_->SetCountdown(false, {}, 0);
    }
  } else if (nowWave < gameClearWave && gameTime > waveNextTime_before5[nowWave]) {
    // Pulls the clock back to the mark, so a late countdown still lasts its full five seconds:
    // with a mark of 55 and gameTime at 70, it returns to 55 and the wave comes after 60.
    gameTime = waveNextTime_before5[nowWave];
    StartCountdown();
  }
}

void BattleManager::StartCountdown() {
  countDownBool = true;
  countTime = 5;
  if (screen_ != nullptr) screen_->SetCountdown(true, "5", 0);
}

}  // namespace cardfort
