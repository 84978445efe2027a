// No monster kind is useless or always best: at equal level, each attacking kind fighting the same
// crowd for the same time deals damage within a factor of three of the median kind.
#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/units/unit_scene.h"
#include "core/battle_setup.h"

namespace cardfort::testing {
namespace {

// The kinds that deal damage; the Servant and the Moth heal and strengthen the others.
constexpr int kAttackers[] = {0, 1, 2, 3, 5, 6, 7, 8, 10, 11};
constexpr int kSwordsman = 0;
constexpr float kApart = 30;  // beyond every kind's reach, so each fights only its own crowd

// Every attacking kind at one level, each before its own crowd of five unbreakable swordsmen a little ahead,
// where every kind reaches with its first attack. A walking crowd goes on into the monster and stays there
// fighting it; a still one stands where it was put.
class KindCrowds : public UnitScene {
 protected:
  void SetUpCrowds(int level, bool crowdWalks) {
    h.engine.SetDrawing(false);
    for (int& saved : gm->SD.monLevelBOX_SD) saved = level;
    BattleSetupTables tables{std::vector<int>(64, 0), std::vector<int>(64, 0)};
    BattleStartInit(*gm, tables);
    gm->db.ED[kSwordsman].enemyHP = 1'000'000'000;
    gm->db.ED[kSwordsman].enemyPower = 0;
    int slot = 0;
    for (int kind : kAttackers) {
      MonsterDB& record = gm->db.MD[static_cast<std::size_t>(kind)];
      MonStatusCheck(*gm, kind);
      record.monHP = 1'000'000;  // the crowd cannot wear it down
      record.sumDamage = 0;
      const float x = kApart * static_cast<float>(slot);
      Monster& unit = Place(kind, slot % 5, {x, -3});
      units->RefreshMonster(unit);
      for (int i = 0; i < 5; ++i) {
        Enemy& enemy = Release(kSwordsman, {x - 0.6f + 0.3f * static_cast<float>(i), -1.6f});
        if (!crowdWalks) {
          enemy.speed = 0;
          enemy.direction = {0, 0};
        }
      }
      ++slot;
    }
  }
};

class KindDamage : public KindCrowds, public ::testing::WithParamInterface<int> {};

TEST_P(KindDamage, EveryAttackingKindIsWithinAFactorOfThreeOfTheMedian) {
  const int level = GetParam();
  SetUpCrowds(level, true);
  Play(30);

  std::map<int, std::int64_t> damage;
  for (int kind : kAttackers) damage[kind] = gm->db.MD[static_cast<std::size_t>(kind)].sumDamage;
  std::vector<std::int64_t> sorted;
  for (auto [kind, d] : damage) sorted.push_back(d);
  std::sort(sorted.begin(), sorted.end());
  const double median = static_cast<double>(sorted[sorted.size() / 2] + sorted[(sorted.size() - 1) / 2]) / 2;
  ASSERT_GT(median, 0);
  std::string table;
  for (auto [kind, d] : damage) table += fmt::format(" {}:{:.2f}", kind, static_cast<double>(d) / median);
  // The balance page quotes these figures.
  fmt::print("level {}, each kind's damage over the median kind's:{}\n", level, table);
  for (auto [kind, d] : damage) {
    EXPECT_GE(static_cast<double>(d), median / 3) << "kind " << kind << " at level " << level << ";" << table;
    EXPECT_LE(static_cast<double>(d), median * 3) << "kind " << kind << " at level " << level << ";" << table;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, KindDamage, ::testing::Values(1, 10, 20, 30));

// A crowd that stands still in reach is hurt by every attacking kind, as one that walks in is: shapes
// that grow over an enemy (rings, blasts, fields) must find it without either of them moving.
TEST_F(KindCrowds, EveryAttackingKindHurtsACrowdStandingStill) {
  SetUpCrowds(10, false);
  Play(10);
  for (int kind : kAttackers) {
    EXPECT_GT(gm->db.MD[static_cast<std::size_t>(kind)].sumDamage, 0) << "kind " << kind;
  }
}

}  // namespace
}  // namespace cardfort::testing
