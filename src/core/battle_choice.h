#pragma once

#include <array>
#include <vector>

namespace cardfort {

// The battle chosen on the home screen and the counts the battle keeps on the game manager.
struct BattleRun {
  int battleMode = 0;  // 0 normal stage, 1 event stage
  int battleStage = 0;
  int stageLevel = 0;
  int selectedMonNum = -1;
  int startMonster = 0, startMonster2 = 0, startMonster3 = 0;
  int usableMonsterSuu = 0;
  int nowMonsterSuu = 0;
  int subMonSuu = 0;
  int64_t killEnemyCount = 0;
  int killBossCount = 0;
  bool playBool = false;
  bool battleInitGMBool = false;
};

// The battle modifiers that the equipped stones set.
struct BattleModifiers {
  float criticalPer = 0, criticalDamage = 0, criticalPerMag = 0, criticalDamageMag = 0;
  float hpMaxEnemyDamage = 0, startDmg = 0, pinchDmg = 0, bossDmg = 0, getCoinMag = 1;
  int getCoinBoss = 0;
  float stoneAttackSpeed = 0, stoneRebornSpeed = 0, waveTimePer = 1;
  int equipPower = 0, equipHP = 0;
};

// The battle's card decks: by rank A to G, and the two party sub-monsters' cards.
struct CardLists {
  static constexpr int kRanks = 7;
  static constexpr int kRankA = 0;
  std::array<std::vector<int>, kRanks> listBOX;
  std::array<std::vector<int>, 2> subListBOX;
  std::vector<int> selectedCardList;
};

// The date-event flags that the home start sets.
struct DateEvent {
  enum : int { HappyNewMonth = 0, SilverWeek = 1, October = 2, LateOctober = 3, Count = 4 };
};

}  // namespace cardfort
