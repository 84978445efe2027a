/*
 * Runs whole battles without real units, sound or a screen. BattleTest::Begin builds a headless
 * engine whose scene holds StubUnits, the BattleManager and its Player; RunToResult or Frames then
 * steps it. The manager asks StubUnits for units and releases enemies, and StubUnits::Update
 * counts frames and reports kills, hits on the lord and boss deaths back through gm and the
 * manager. Call Begin before stepping frames.
 */
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_sounds.h"
#include "battle/flow/player.h"
#include "core/battle_gm_fixture.h"
#include "engine/support/headless_engine.h"

namespace cardfort::testing {

// Units that stand for the real ones: they keep tokens, and a released enemy is killed after a fixed
// number of frames, or walks into the lord when `hitsLord` says so. Bosses die a while after they enter.
class StubUnits : public BattleUnits, public engine::Node {
 public:
  explicit StubUnits(GM& gm) : Node("StubUnits"), gm_(gm) { updateOrder = 100; }

  int killAfterFrames = 20;
  int bossDeathFrames = 40;
  int lordHitEvery = 0;  // every nth released enemy reaches the lord; 0 none
  int released = 0, chestOpened = 0, monstersMade = 0;

  template <typename T>
  T* Token() {
    // The pointer is an identity only: a single char stands behind it, so nothing may read or
    // write members through it. Each char has its own allocation, so addresses stay unique and
    // unmoved as the vector grows, and they last as long as the stub.
    tokens_.push_back(std::make_unique<char>());
    return reinterpret_cast<T*>(tokens_.back().get());
  }

  Monster* CreateMonster(int, const MonsterDB&, int, engine::Vec2) override {
    ++monstersMade;
    return Token<Monster>();
  }
  void MoveMonster(Monster&, engine::Vec2) override {}
  void BindMonster(Monster&, int) override {}
  void RefreshMonster(Monster&) override {}
  void BalletBombOn(Monster&, int) override {}
  void BalletBombChange(Monster&, int) override {}
  void BombSizeChange(Monster&, float) override {}
  void SetSpecial(Monster&) override {}
  float AttackRange(const Monster&) const override { return 3; }
  void WinVoice(Monster&) override {}
  void MaouHakiRcv(Monster&, float) override {}
  SubMon* CreateSubMon(int, const SubMonDB&, int, engine::Vec2) override { return Token<SubMon>(); }
  void BindSubMon(SubMon&, int) override {}
  void RefreshSubMon(SubMon&) override {}
  float AttackRange(const SubMon&) const override { return 4; }
  void WinVoice(SubMon&) override {}
  Enemy* CreateEnemy(const ObjectTemplate&, engine::Vec2) override { return Token<Enemy>(); }
  void ReleaseEnemy(Enemy&, engine::Vec2) override {
    ++released;
    // With lordHitEvery at 3, releases 3, 6 and 9 hit the lord. The test for zero comes first,
    // since a remainder by zero is undefined.
    const bool hits = lordHitEvery > 0 && released % lordHitEvery == 0;
    // The frame count is copied at the release, so a later change of killAfterFrames affects only
    // enemies released after it.
    walking_.push_back({killAfterFrames, hits, false});
  }
  Enemy* CreateBoss(const ObjectTemplate&, int, engine::Vec2) override { return Token<Enemy>(); }
  void BossEnter(Enemy&) override { walking_.push_back({bossDeathFrames, false, true}); }
  Enemy* CreateIntroFigure(const ObjectTemplate&, engine::Vec2, bool) override { return Token<Enemy>(); }
  void IntroWalkOn(Enemy&) override {}
  void HideIntroFigure(Enemy&) override {}
  void MaouHakiRcv(Enemy&, float, float) override {}
  void TouchedByCircle(engine::Vec2, float, std::vector<Enemy*>&, std::vector<Monster*>&) override {}
  engine::Vec2 PositionOf(const Monster&) const override { return {0, -2}; }
  engine::Vec2 PositionOf(const SubMon&) const override { return {-3, -4.7f}; }
  std::vector<float> AttributeMag(const ObjectTemplate&) const override { return {1, 0, 1, 1, 1}; }
  void WriteChestCard(int, const CardFace&) override {}
  void OpenChestWindow(int) override {
    ++chestOpened;
    chestFrames_ = 10;
  }
  void HideChestWindow() override {}

  // Enemies act only while the battle runs, as the real ones do; the chest window runs on real time.
  void Update(float) override {
    BattleManager* bm = BattleManager::ins;
    if (bm == nullptr) return;
    // Counted before the check of playBool, so the chest closes even while the battle stands
    // still. OpenChestWindow sets 10, and the tenth Update after it calls BossChestFinish once.
    if (chestFrames_ > 0 && --chestFrames_ == 0) bm->BossChestFinish();
    if (!gm_.playBool || bm->battleAwakeTimeBool) return;
    // Finished walkers stay in the list with frames at -1. The calls made in this loop must not
    // release another enemy, as a push_back could move the list under it.
    for (auto& w : walking_) {
      if (w.frames < 0) continue;
      // A count of 20 ends on the twentieth running frame; a count of 0 or 1 ends on the first.
      if (--w.frames > 0) continue;
      w.frames = -1;
      if (w.boss) {
        gm_.killBossCount += 1;
        // A boss dies in two steps: it is counted and announced as pending here, and KilledBoss
        // follows from the loop below. That loop already takes one off in this same Update, so 15
        // means 14 frames later.
        bm->BossDeathPendingAdd();
        dying_.push_back(15);
      } else {
        // An enemy that reaches the lord hurts the player and still counts as killed, so the kill
        // count covers every released enemy that has finished.
        if (w.hitsLord && bm->playerScript != nullptr) bm->playerScript->DamageRcv();
        gm_.killEnemyCount += 1;
      }
    }
    for (int& d : dying_) {
      if (d < 0) continue;
      if (--d == 0) {
        d = -1;
        bm->KilledBoss(2);
      }
    }
  }

 private:
  struct Walker {
    int frames;
    bool hitsLord, boss;
  };
  GM& gm_;
  std::vector<std::unique_ptr<char>> tokens_;
  std::vector<Walker> walking_;
  std::vector<int> dying_;
  int chestFrames_ = 0;
};

// Plays nothing, but keeps the numbers of stage, action and interface sounds in call order for a
// test to compare; music, voices and clips leave no trace.
class QuietSounds : public BattleSounds {
 public:
  void PlayBGM(int) override {}
  void PauseBGM() override {}
  void UnPauseBGM() override {}
  void StopBGM() override {}
  void PlaySE1_Stage(int n) override { stings.push_back(n); }
  void PlaySE2_Action_Super(int n) override { actions.push_back(n); }
  void PlaySE4_Voice(int) override {}
  void PlayClip(const std::string&) override {}
  void UiSound(int n) override { ui.push_back(n); }
  std::vector<int> stings, ui, actions;
};

// A battle in a headless engine with the test content; the automatic choice picks fast.
class BattleTest : public BattleGMTest {
 protected:
  void SetUp() override {
    BattleGMTest::SetUp();
    gm->op_autoCardChoice = true;
    gm->op_autoChoiceFast = true;
    gm->op_battleStartAuto = true;
    gm->op_timeScale = 5;
  }
  void TearDown() override {
    // The engine goes first, because its scene holds nodes with references to gm and was given
    // sounds. Left to the destructor, engine_ would outlive sounds, which is declared after it.
    // From here on units, battle and player point at nothing.
    engine_.reset();
    BattleGMTest::TearDown();
  }

  // Loads a battle of the chosen stage; the controller starts on the next frame.
  template <typename Units = StubUnits>
  void Begin(int mode, int stage) {
    // Mode and stage are set before the manager is built, so it finds them from its first moment.
    gm->battleMode = mode;
    gm->battleStage = stage;
    engine_ = std::make_unique<engine::HeadlessEngine>();
    for (const char* name : {"HomeScene", "EventScene", "BattleScene"})
      engine_->engine.Scenes().Register(
          name, [name](engine::Engine& e) { return std::make_unique<engine::Scene>(e, name); });
    auto& scene = engine_->scene();
    // A test may pass its own Units, which must derive from StubUnits and be built from a GM. They
    // are added before the manager, which takes them in its constructor.
    units = &scene.Add<Units>(*gm);
    battle = &scene.Add<BattleManager>(*gm, *units, sounds, tables, std::vector<LanguageTextArea>{});
    battle->WCPer.fill({10, 10, 10, 10, 5, 5});
    player = &battle->Add<Player>(*battle);
  }
  // Runs frames until the battle shows a result or the frames run out; true on a result.
  bool RunToResult(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      engine_->Frames(1);
      // Checked after each frame, so the battle stops on the very frame of the result. A win and a
      // loss both answer true; the caller reads the flags to tell them apart.
      if (battle->gameClearBool || battle->gameOverBool) return true;
    }
    return false;
  }
  void Frames(int n) { engine_->Frames(n); }

  std::unique_ptr<engine::HeadlessEngine> engine_;
  QuietSounds sounds;
  // Owned by the scene and null until Begin sets them.
  StubUnits* units = nullptr;
  BattleManager* battle = nullptr;
  Player* player = nullptr;
};

}  // namespace cardfort::testing
