/*
 * Builds the units on the battlefield and passes the board's orders on to them. Each creation
 * looks up a template, adds the unit to the world node, then places it and links its gauges.
 * Enemies and bosses are made parked and hidden but already started, so that releasing them later
 * is just a matter of showing them. Gauges belong to slots rather than units and are reused when a
 * slot gets a new occupant. The chest window hangs on the canvas instead of the world.
 */
#include "battle/units/field_units.h"

#include <algorithm>

#include "battle/units/battle_physics.h"
#include "battle/units/boss_chest_window.h"
#include "battle/units/enemy.h"
#include "battle/units/monster.h"
#include "battle/units/slot_gauges.h"
#include "battle/units/sub_mon.h"
#include "battle/units/unit_figure.h"
#include "battle/units/unit_templates.h"
#include "widgets/palette.h"

namespace cardfort {

namespace {

constexpr engine::Vec2 kBossBarSize{1.4f, 0.14f};
// Drawing orders in the world view: figures sort by height on the field among themselves (lower in
// front), each unit's gauges just in front of its own figure; boss bars and the introduction's figures
// lie above them all.
constexpr int kIntroFigureOrder = 800;
// A figure's order is -100 times its height, so 650 equals a figure at y -6.5; those higher up are
// drawn behind the bar.
constexpr int kBossBarOrder = 650;
constexpr engine::Color kSilhouette{0, 0, 0, 1};

// A record's template name for its current rank, or the plain name by kind and rank.
template <typename Record>
std::string TemplateName(const Record& record, const std::string& plain) {
  // A negative rank counts as 0. A rank past the prefab list, or one with an empty name, falls
  // back to the plain name.
  const auto rank = static_cast<std::size_t>(std::max(0, record.nowRank));
  if (rank < record.prefab.size() && !record.prefab[rank].name.empty()) return record.prefab[rank].name;
  return plain;
}

// Runs a unit's start now rather than at its first frame, so that a unit made parked and hidden is
// ready (its numbers, its boss type) when it is released.
void StartNow(engine::Node& unit) {
  // Makes repeated calls harmless: ReleaseEnemy and BossEnter call this on units that were started
  // when they were made.
  if (unit.started()) return;
  unit.MarkStarted();
  unit.Start();
}

}  // namespace

FieldUnits::FieldUnits(engine::Assets& assets, engine::Node& world, engine::Node& canvas)
    : assets_(assets), world_(world) {
  chest_ = &canvas.Add<BossChestWindow>(assets);
}

FieldUnits::~FieldUnits() = default;

// --- Monsters --------------------------------------------------------------------------------------

SlotGauges& FieldUnits::MonsterGauges(int slot) {
  // A reference to the array entry, so the gauges created below are stored for the slot. Clamping
  // sends a slot outside 0 to 4 to the nearest end.
  SlotGauges*& gauges = monsterGauges_[static_cast<std::size_t>(std::clamp(slot, 0, 4))];
  if (gauges == nullptr) gauges = &world_.Add<SlotGauges>(assets_, true);
  return *gauges;
}

SlotGauges& FieldUnits::SubMonGauges(int slot) {
  SlotGauges*& gauges = subMonGauges_[static_cast<std::size_t>(std::clamp(slot, 0, 1))];
  if (gauges == nullptr) gauges = &world_.Add<SlotGauges>(assets_, false);
  return *gauges;
}

Monster* FieldUnits::CreateMonster(int kind, const MonsterDB& record, int slot, engine::Vec2 at) {
  const int rank = std::clamp(record.nowRank, 0, 2);
  const MonsterTemplate& look = MonsterTemplateFor(TemplateName(record, MonsterPictureFor(kind, rank)));
  Monster& unit = world_.Add<Monster>(assets_, look, rank);
  unit.num = kind;
  unit.position = at;
  // Lower on the field means a higher order: y 1.5 gives -150, y -2 gives 200 and is drawn in
  // front.
  unit.order = static_cast<int>(-at.y * 100);
  unit.SliderGet(MonsterGauges(slot));
  return &unit;
}

void FieldUnits::MoveMonster(Monster& unit, engine::Vec2 at) {
  unit.position = at;
  // The order depends on height, so it has to be worked out again after a move, and the gauges are
  // refreshed once the new position is in place.
  unit.order = static_cast<int>(-at.y * 100);
  unit.SliderSet();
}

void FieldUnits::BindMonster(Monster& unit, int slot) { unit.SliderGet(MonsterGauges(slot)); }
void FieldUnits::RefreshMonster(Monster& unit) { unit.StatusCheck(); }
void FieldUnits::BalletBombOn(Monster& unit, int blast) { unit.BalletBombOn(blast); }
void FieldUnits::BalletBombChange(Monster& unit, int blast) { unit.BalletBombChange(blast); }
void FieldUnits::BombSizeChange(Monster& unit, float factor) { unit.BombSizeChange(factor); }
void FieldUnits::SetSpecial(Monster& unit) { unit.specialBool = true; }

float FieldUnits::AttackRange(const Monster& unit) const {
  // The monster has three search radii, and the widest counts as its range; a sub-monster below
  // uses one.
  return std::max({unit.eyeRadius_N, unit.eyeRadius_M, unit.eyeRadius_F});
}

void FieldUnits::WinVoice(Monster& unit) { unit.MonsterWinVoice(); }
void FieldUnits::MaouHakiRcv(Monster& unit, float time) { unit.MaouHakiRcv(time); }

// --- Sub-monsters ----------------------------------------------------------------------------------

SubMon* FieldUnits::CreateSubMon(int kind, const SubMonDB& record, int slot, engine::Vec2 at) {
  const int rank = std::clamp(record.nowRank, 0, 2);
  const SubMonTemplate& look = SubMonTemplateFor(TemplateName(record, SubMonPictureFor(kind, rank)));
  SubMon& unit = world_.Add<SubMon>(assets_, look, rank);
  unit.num = kind;
  unit.position = at;
  unit.order = static_cast<int>(-at.y * 100);
  unit.SliderGet(SubMonGauges(slot));
  return &unit;
}

void FieldUnits::BindSubMon(SubMon& unit, int slot) { unit.SliderGet(SubMonGauges(slot)); }
void FieldUnits::RefreshSubMon(SubMon& unit) { unit.StatusCheck(); }
float FieldUnits::AttackRange(const SubMon& unit) const { return unit.eyeRadius_F; }
void FieldUnits::WinVoice(SubMon& unit) { unit.MonsterWinVoice(); }

// --- Enemies ---------------------------------------------------------------------------------------

Enemy& FieldUnits::MakeEnemy(const ObjectTemplate& prefab, engine::Vec2 at) {
  // The enemy kind comes from the template found by name, not from the caller.
  const EnemyTemplate& look = EnemyTemplateFor(prefab.name);
  Enemy& unit = world_.Add<Enemy>(assets_, look.num, look);
  unit.position = at;
  return unit;
}

Enemy* FieldUnits::CreateEnemy(const ObjectTemplate& prefab, engine::Vec2 parkedAt) {
  Enemy& unit = MakeEnemy(prefab, parkedAt);
  // Hidden before it is started, so the parked unit is prepared without appearing on the field.
  unit.SetActive(false);
  StartNow(unit);
  return &unit;
}

void FieldUnits::ReleaseEnemy(Enemy& unit, engine::Vec2 at) {
  unit.position = at;
  unit.SetActive(true);
  StartNow(unit);
}

// The order matters: the bar and the boss index are in place before StartNow, because
// BossStatusSet widens the bar and reads the index.
Enemy* FieldUnits::CreateBoss(const ObjectTemplate& prefab, int bossIndex, engine::Vec2 parkedAt) {
  Enemy& boss = MakeEnemy(prefab, parkedAt);
  boss.SetActive(false);
  auto& bar = world_.Add<UnitGauge>(kBossBarSize, widgets::palette::kRed, "BossHPSlider");
  bar.order = kBossBarOrder;
  bar.SetActive(false);
  boss.hpSlider = &bar;
  boss.BossNumSet(bossIndex);
  StartNow(boss);
  return &boss;
}

// The bar is filled and placed before it can show, and growth begins here, so time spent parked
// does not count towards the first strengthening.
void FieldUnits::BossEnter(Enemy& boss) {
  boss.SetActive(true);
  StartNow(boss);
  if (boss.hpSlider != nullptr) {
    boss.hpSlider->SetValue(1);
    boss.PlaceBossBar();
  }
  boss.BossEnhanceStart();
}

Enemy* FieldUnits::CreateIntroFigure(const ObjectTemplate& prefab, engine::Vec2 at, bool silhouette) {
  Enemy& figure = MakeEnemy(prefab, at);
  // Marked before StartNow, so the unit's start already sees it as an introduction figure.
  figure.battleAwakeEnemy = true;
  figure.order = kIntroFigureOrder;
  // With its body disabled, the figure takes no part in collisions.
  figure.Body().SetEnabled(false);
  if (silhouette) {
    for (engine::Node* piece : figure.Figure().Pieces()) piece->tint = kSilhouette;
    // Held still as a black shape until IntroWalkOn releases it.
    figure.Figure().Freeze(true);
  }
  StartNow(figure);
  return &figure;
}

void FieldUnits::IntroWalkOn(Enemy& figure) {
  figure.Figure().Freeze(false);
  figure.EnemyBattleAwake();
}

void FieldUnits::HideIntroFigure(Enemy& figure) { figure.SetActive(false); }

void FieldUnits::MaouHakiRcv(Enemy& unit, float time, float knockBack) { unit.MaouHakiRcv(time, knockBack); }

// Appends to both lists without clearing them, so the caller decides whether results add up.
// Without a physics instance they stay as they were.
void FieldUnits::TouchedByCircle(engine::Vec2 centre, float radius, std::vector<Enemy*>& enemies,
                                 std::vector<Monster*>& monsters) {
  if (BattlePhysics::ins == nullptr) return;
  const std::uint32_t mask =
      BattleLayer::Mask(BattleLayer::Enemy) | BattleLayer::Mask(BattleLayer::MonsterUp);
  for (Collider* c : BattlePhysics::ins->OverlapCircle(centre, radius, mask)) {
    engine::Node& owner = c->Owner();
    // Sorted by tag first, then confirmed by the cast, so an owner of another class with the same
    // tag is left out.
    if (owner.tag == "Enemy") {
      if (auto* enemy = dynamic_cast<Enemy*>(&owner)) enemies.push_back(enemy);
    } else if (owner.tag == "Monster") {
      if (auto* monster = dynamic_cast<Monster*>(&owner)) monsters.push_back(monster);
    }
  }
}

engine::Vec2 FieldUnits::PositionOf(const Monster& unit) const { return unit.position; }
engine::Vec2 FieldUnits::PositionOf(const SubMon& unit) const { return unit.position; }

// Reads the template directly, so no enemy has to exist, and the returned vector is the caller's
// own copy.
std::vector<float> FieldUnits::AttributeMag(const ObjectTemplate& prefab) const {
  const auto& mags = EnemyTemplateFor(prefab.name).attributeMag;
  return {mags.begin(), mags.end()};
}

// --- The chest window ------------------------------------------------------------------------------

void FieldUnits::WriteChestCard(int place, const CardFace& face) { chest_->WriteCard(place, face); }
void FieldUnits::OpenChestWindow(int rank) { chest_->Open(rank); }
void FieldUnits::HideChestWindow() { chest_->Hide(); }

}  // namespace cardfort
