#pragma once

#include <array>
#include <vector>

#include "battle/flow/battle_units.h"

namespace cardfort::engine {
class Assets;
class Node;
}  // namespace cardfort::engine

namespace cardfort {

class BossChestWindow;
class SlotGauges;
class UnitGauge;

// The battle's units on the field: makes monsters, sub-monsters, enemies and bosses from their
// templates under the battle's world view, owns the gauges of the slots and the bosses' bars, and
// holds the chest window over the canvas. The templates must be loaded and a UnitBoard and a
// BattlePhysics installed while units live.
class FieldUnits : public BattleUnits {
 public:
  // `world` is the world-view node (y up, world units); `canvas` the node the chest window sits on.
  FieldUnits(engine::Assets& assets, engine::Node& world, engine::Node& canvas);
  ~FieldUnits() override;

  Monster* CreateMonster(int kind, const MonsterDB& record, int slot, engine::Vec2 at) override;
  void MoveMonster(Monster& unit, engine::Vec2 at) override;
  void BindMonster(Monster& unit, int slot) override;
  void RefreshMonster(Monster& unit) override;
  void BalletBombOn(Monster& unit, int blast) override;
  void BalletBombChange(Monster& unit, int blast) override;
  void BombSizeChange(Monster& unit, float factor) override;
  void SetSpecial(Monster& unit) override;
  float AttackRange(const Monster& unit) const override;
  void WinVoice(Monster& unit) override;
  void MaouHakiRcv(Monster& unit, float time) override;

  SubMon* CreateSubMon(int kind, const SubMonDB& record, int slot, engine::Vec2 at) override;
  void BindSubMon(SubMon& unit, int slot) override;
  void RefreshSubMon(SubMon& unit) override;
  float AttackRange(const SubMon& unit) const override;
  void WinVoice(SubMon& unit) override;

  Enemy* CreateEnemy(const ObjectTemplate& prefab, engine::Vec2 parkedAt) override;
  void ReleaseEnemy(Enemy& unit, engine::Vec2 at) override;
  Enemy* CreateBoss(const ObjectTemplate& prefab, int bossIndex, engine::Vec2 parkedAt) override;
  void BossEnter(Enemy& boss) override;
  Enemy* CreateIntroFigure(const ObjectTemplate& prefab, engine::Vec2 at, bool silhouette) override;
  void IntroWalkOn(Enemy& figure) override;
  void HideIntroFigure(Enemy& figure) override;
  void MaouHakiRcv(Enemy& unit, float time, float knockBack) override;
  void TouchedByCircle(engine::Vec2 centre, float radius, std::vector<Enemy*>& enemies,
                       std::vector<Monster*>& monsters) override;
  engine::Vec2 PositionOf(const Monster& unit) const override;
  engine::Vec2 PositionOf(const SubMon& unit) const override;
  std::vector<float> AttributeMag(const ObjectTemplate& prefab) const override;

  void WriteChestCard(int place, const CardFace& face) override;
  void OpenChestWindow(int rank) override;
  void HideChestWindow() override;

  BossChestWindow& ChestWindow() { return *chest_; }

 private:
  SlotGauges& MonsterGauges(int slot);
  SlotGauges& SubMonGauges(int slot);
  Enemy& MakeEnemy(const ObjectTemplate& prefab, engine::Vec2 at);

  engine::Assets& assets_;
  engine::Node& world_;
  std::array<SlotGauges*, 5> monsterGauges_{};
  std::array<SlotGauges*, 2> subMonGauges_{};
  BossChestWindow* chest_ = nullptr;
};

}  // namespace cardfort
