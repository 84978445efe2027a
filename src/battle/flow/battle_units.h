#pragma once

#include <string>
#include <vector>

#include "content/asset_refs.h"
#include "content/monster_db.h"
#include "engine/geometry.h"

namespace cardfort {

class Monster;
class SubMon;
class Enemy;

// What a card face shows: the boards and the chest window are filled from it.
struct CardFace {
  static constexpr int kRankG = 6;
  int rank = 0;  // 0..6 for A..G; picks the frame
  std::string title;
  std::string description;
  Sprite picture;
  // A rank-G card writes its text in white on its dark plate; every other rank in ink on a light one.
  bool LightText() const { return rank == kRankG; }
};

// What the battle controller asks of the battle's units: making them from their templates, and the
// few calls it makes on them. The units implement it; the controller never reaches into a unit's
// parts, so either side can change its inside freely. Positions are world units, y up.
class BattleUnits {
 public:
  virtual ~BattleUnits() = default;

  // Monsters. A new monster stands at `at` and is bound to the gauges of `slot` (SliderGet, SliderSet).
  virtual Monster* CreateMonster(int kind, const MonsterDB& record, int slot, engine::Vec2 at) = 0;
  // Moves a standing monster; its gauges follow (SliderSet).
  virtual void MoveMonster(Monster& unit, engine::Vec2 at) = 0;
  // Binds a monster to its slot's gauges and buff icons again (SliderGet).
  virtual void BindMonster(Monster& unit, int slot) = 0;
  // The unit takes its record's numbers again (StatusCheck).
  virtual void RefreshMonster(Monster& unit) = 0;
  // Card specials carried by the unit: arm or change the shots' blast, grow the blasts, the special flag.
  virtual void BalletBombOn(Monster& unit, int blast) = 0;
  virtual void BalletBombChange(Monster& unit, int blast) = 0;
  virtual void BombSizeChange(Monster& unit, float factor) = 0;
  virtual void SetSpecial(Monster& unit) = 0;
  // The largest of the unit's near, middle and far ranges.
  virtual float AttackRange(const Monster& unit) const = 0;
  virtual void WinVoice(Monster& unit) = 0;
  // The lord's aura wave touched the unit.
  virtual void MaouHakiRcv(Monster& unit, float time) = 0;

  // Sub-monsters, which stand at their slot's place.
  virtual SubMon* CreateSubMon(int kind, const SubMonDB& record, int slot, engine::Vec2 at) = 0;
  virtual void BindSubMon(SubMon& unit, int slot) = 0;
  virtual void RefreshSubMon(SubMon& unit) = 0;
  virtual float AttackRange(const SubMon& unit) const = 0;  // its far range
  virtual void WinVoice(SubMon& unit) = 0;

  // Enemies. A pooled enemy is created parked and waits hidden until it is released.
  virtual Enemy* CreateEnemy(const ObjectTemplate& prefab, engine::Vec2 parkedAt) = 0;
  virtual void ReleaseEnemy(Enemy& unit, engine::Vec2 at) = 0;
  // A pooled boss: created parked and made the stage's boss number `bossIndex` (BossNumSet).
  virtual Enemy* CreateBoss(const ObjectTemplate& prefab, int bossIndex, engine::Vec2 parkedAt) = 0;
  // The boss enters: activated, its growth started (BossEnhanceStart); it places itself.
  virtual void BossEnter(Enemy& boss) = 0;
  // A figure of the introduction, drawn above the panel and acting on its own only when walked on.
  // A silhouette is drawn black and never moves.
  virtual Enemy* CreateIntroFigure(const ObjectTemplate& prefab, engine::Vec2 at, bool silhouette) = 0;
  virtual void IntroWalkOn(Enemy& figure) = 0;  // EnemyBattleAwake
  virtual void HideIntroFigure(Enemy& figure) = 0;
  // The lord's aura wave touched the enemy.
  virtual void MaouHakiRcv(Enemy& unit, float time, float knockBack) = 0;
  // The enemies and monsters that a circle touches now (the lord's aura wave).
  virtual void TouchedByCircle(engine::Vec2 centre, float radius, std::vector<Enemy*>& enemies,
                               std::vector<Monster*>& monsters) = 0;
  virtual engine::Vec2 PositionOf(const Monster& unit) const = 0;
  virtual engine::Vec2 PositionOf(const SubMon& unit) const = 0;
  // Damage factor per attack attribute (none, fire, thunder, ice, earth) of an enemy template.
  virtual std::vector<float> AttributeMag(const ObjectTemplate& prefab) const = 0;

  // The boss chest's card window (BossChestSound): shown with its opening for a chest rank; its
  // animation reveals the cards and then calls BattleManager::BossChestFinish.
  virtual void WriteChestCard(int place, const CardFace& face) = 0;
  virtual void OpenChestWindow(int rank) = 0;
  virtual void HideChestWindow() = 0;
};

}  // namespace cardfort
