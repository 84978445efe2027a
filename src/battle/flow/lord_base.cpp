// The lord's base: lives, the aura wave, defeat, reborn, victory and the ways out of the battle.
#include <algorithm>

#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_sounds.h"
#include "battle/flow/player.h"
#include "core/bonus_rewards.h"
#include "core/gm.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace cardfort {
namespace {
const engine::Vec2 kParked{0, -500};
}  // namespace

// --- The aura wave ----------------------------------------------------------------------------------

PlayerBallet::PlayerBallet(BattleManager& battle) : Node("MaouHaki"), battle_(battle) {}

void PlayerBallet::HakiStsSet_Normal() {
  enemyTime = kNormal.enemyTime, monsterTime = kNormal.monsterTime, nockBackValue = kNormal.nockBackValue;
}

void PlayerBallet::HakiStsSet_Reborn() {
  enemyTime = kReborn.enemyTime, monsterTime = kReborn.monsterTime, nockBackValue = kReborn.nockBackValue;
}

void PlayerBallet::MaouHakiStart(float speed, engine::Vec2 position, int mode) {
  if (mode == 0) HakiStsSet_Normal();
  if (mode == 1) HakiStsSet_Reborn();
  collidedEnemies.clear();
  centre_ = position;
  size_ = 0;
  speed_ = speed;
  growing_ = true;
}

void PlayerBallet::Update(float /*dt*/) {
  if (!growing_) return;
  size_ += speed_ * battle_.BMDelta;
  if (size_ >= kMaxSize) {
    // The last step reaches the full size, however far a large speed step would carry it past.
    size_ = kMaxSize;
    Touch();
    growing_ = false;
    size_ = 0;
    centre_ = kParked;
  } else {
    Touch();
  }
  if (battle_.screen() != nullptr) battle_.screen()->ShowAura(centre_, growing_ ? size_ : 0);
}

// The wave's ring has radius size / 2 (its shape is a circle of diameter 1 at size 1).
void PlayerBallet::Touch() {
  std::vector<Enemy*> enemies;
  std::vector<Monster*> monsters;
  battle_.units().TouchedByCircle(centre_, size_ / 2, enemies, monsters);
  for (Enemy* e : enemies) {
    if (std::find(collidedEnemies.begin(), collidedEnemies.end(), e) != collidedEnemies.end()) continue;
    collidedEnemies.push_back(e);
    battle_.units().MaouHakiRcv(*e, enemyTime, nockBackValue);
  }
  for (Monster* m : monsters) {
    if (std::find(collidedEnemies.begin(), collidedEnemies.end(), m) != collidedEnemies.end()) continue;
    collidedEnemies.push_back(m);
    battle_.units().MaouHakiRcv(*m, monsterTime);
  }
}

void PlayerBallet::Draw(engine::DrawState& /*state*/) {}

// --- The lord ---------------------------------------------------------------------------------------

Player::Player(BattleManager& battle) : Node("Player"), battle_(battle) {
  tag = "Player";
  position = {0, -5.6f};
  balletScript = &Add<PlayerBallet>(battle);
  battle.playerScript = this;
}

void Player::Update(float dt) {
  if (!downState) return;
  downTime += dt;
  if (downTime >= invincibleTime) {
    DownStateOff();
    downTime = 0;
  }
}

void Player::DamageRcv() {
  if (downState || battle_.gameOverBool || battle_.gameClearBool) return;
  battle_.playerLife -= 1;
  battle_.ShakeCamera();
  HPObjectUpdate();
  DownStateOn();
  if (battle_.playerLife > 0)
    MaouHakiAttack();
  else
    battle_.GameOver();
}

void Player::HPObjectUpdate() {
  if (battle_.screen() != nullptr) battle_.screen()->SetLives(battle_.playerLife);
}

void Player::DownStateOn() {
  downState = true;
  if (battle_.screen() != nullptr) battle_.screen()->SetLordDown(true);
}

void Player::DownStateOff() {
  downState = false;
  if (battle_.screen() != nullptr) battle_.screen()->SetLordDown(false);
}

void Player::MaouHakiAttack() { balletScript->MaouHakiStart(hakiSpeed, Position(), 0); }

void Player::MaouHakiAttack_Reborn() { balletScript->MaouHakiStart(hakiSpeed, Position(), 1); }

void Player::HealPlayer() {
  battle_.playerLife += 1;
  HPObjectUpdate();
}

// --- Endings ----------------------------------------------------------------------------------------

int BattleManager::RebornMaxCount() const { return battleMode == 1 && battleStageBM == 11 ? 0 : 2; }

void BattleManager::GameOver() {
  // The first ending wins: a won battle is not lost afterwards.
  if (gameClearBool || gameOverBool) return;
  gameOverBool = true;
  Pause();
  autoCoroutine_.Stop();
  if (screen_ != nullptr) {
    screen_->HideBoard();
    screen_->SetAutoCountdown(false, {}, 0);
  }
  sounds_.StopBGM();
  sounds_.PlaySE1_Stage(3);
  result_.title = Lang(BattleText::DefeatTitle);
  RewardCheck(1);
  MonsterDamageOn();
  SubMonsterDamageOn();
  result_.showStars = false;
  if (screen_ != nullptr) screen_->ShowResult(true, result_);
}

void BattleManager::GameOverReborn() {
  if (!gameOverBool || deathCount >= RebornMaxCount()) {
    sounds_.UiSound(UiSound::Bad);
    return;
  }
  sounds_.UiSound(UiSound::Normal);
  AskBonus(kRebornReward);
}

void BattleManager::Ad_Reborn() {
  if (!gameOverBool || deathCount >= RebornMaxCount()) {
    sounds_.UiSound(UiSound::Bad);
    return;
  }
  gameOverBool = false;
  deathCount += 1;
  playerLife = 2;
  if (playerScript != nullptr) playerScript->HPObjectUpdate();
  sounds_.UnPauseBGM();
  if (screen_ != nullptr) screen_->ShowResult(false, result_);
  // What waited behind the defeat comes first: an open board, queued boards, or the victory.
  if (cardSelect_ing) {
    ShowBoardAgain();
  } else {
    OpenNextBoard();
  }
  if (playerScript != nullptr) playerScript->MaouHakiAttack_Reborn();
}

void BattleManager::GameClear() {
  if (gameClearBool || gameOverBool) return;
  gameClearBool = true;
  Pause();
  autoCoroutine_.Stop();
  sounds_.StopBGM();
  sounds_.PlaySE1_Stage(2);
  result_.title = Lang(BattleText::VictoryTitle);
  RewardCheck(0);
  StageFinish();
  // The stage record is part of what a killed app must keep.
  gm_.DataSave();
  MonsterDamageOn();
  SubMonsterDamageOn();
  result_.showStars = true;
  result_.stars = getStar;
  if (screen_ != nullptr) screen_->ShowResult(true, result_);
  if (battleMode == 1) gm_.energyReturnBool = false;
  Run(WinVoice());
  if (onVictory) onVictory();
}

void BattleManager::Scene_ToHomeScene() {
  if (tutorialLeaving_ && !tutorialDone_) return;
  // A lost normal stage keeps what was gathered.
  if (gameOverBool && battleMode == 0) RewardGotSave();
  Run(SceneMoveLate("HomeScene"));
}

void BattleManager::Scene_ToEventScene() { Run(SceneMoveLate("EventScene")); }

engine::Step BattleManager::DelayToScene(int num, float time) {
  co_await engine::RealSeconds(time);
  if (num == 1) Scene_ToEventScene();
  if (num == 0) Scene_ToHomeScene();
}

engine::Step BattleManager::SceneMoveLate(std::string scene) {
  if (leaving_) co_return;
  leaving_ = true;
  sounds_.StopBGM();
  co_await engine::NextFrame();
  while (gm_.save_ing || gm_.save_Load_ing) co_await engine::NextFrame();
  if (GetEngine() != nullptr) {
    GetEngine()->SetTimeScale(1);
    GetEngine()->Scenes().Load(scene);
  }
}

void BattleManager::ShakeCamera() {
  if (screen_ != nullptr) screen_->ShakeCamera();
}

// Every bonus goes through the game manager's dispatch, which counts it and pays it at once through
// the receiver this controller registered; each caller has checked its own limit.
void BattleManager::AskBonus(int kind) { AdMobRewardStart(gm_, kind); }

}  // namespace cardfort
