#pragma once

#include <string>
#include <vector>

#include "content/db.h"
#include "content/stone_db.h"

namespace cardfort::testing {

constexpr int kTestLevels = 41;  // every per-level table holds levels 0 to 40

// A monster kind whose every per-level table is `value` (hit points 100 + level, so a level shows).
inline MonsterDB TestMonster(int kind) {
  MonsterDB r;
  r.monNum = kind;
  for (int l = 0; l < kTestLevels; ++l) {
    r.baseHP.push_back(100 + l);
    r.basePWN.push_back(10 + l);
    r.basePWF.push_back(20 + l);
  }
  r.baseattackSpeed.assign(kTestLevels, 2.0f);
  r.baseRebornSpeed.assign(kTestLevels, 10.0f);
  r.baseCycleSuu.assign(kTestLevels, 1);
  r.baseAttackSuu.assign(kTestLevels, 1);
  r.basePenetrateSuu.assign(kTestLevels, 0);
  r.basePWSpecial.assign(kTestLevels, 1.5f);
  r.baseBadValue.assign(kTestLevels, 1.0f);
  r.monRankUpLevel = {10, 20};
  r.requiredExp.assign(kTestLevels - 1, 10);
  r.iconSprite = {{"monster/" + std::to_string(kind) + "-0"}, {"monster/x-1"}, {"monster/x-2"}};
  r.prefab = {{"monster"}, {"monster"}, {"monster"}};
  // Card 0 adds the monster; cards 1 and 2 are ranks B and G; card 3 is open from level 5.
  r.CD.resize(4);
  r.CD[0].cardRankNum = 0;
  r.CD[1].cardRankNum = 1;
  r.CD[2].cardRankNum = 6;
  r.CD[3].cardRankNum = 2;
  for (auto& card : r.CD) card.cardMaxSuu = 2;
  r.entryListMax.assign(kTestLevels, 2);
  r.addDel = {{5, false, 3}};
  r.typeBOX = std::vector<bool>(7);
  return r;
}

inline SubMonDB TestSubMon(int kind) {
  SubMonDB r;
  r.subMonNum = kind;
  for (int l = 0; l < kTestLevels; ++l) r.basePWF.push_back(30 + l);
  r.baseattackSpeed.assign(kTestLevels, 3.0f);
  r.baseCycleSuu.assign(kTestLevels, 1);
  r.baseAttackSuu.assign(kTestLevels, 1);
  r.basePenetrateSuu.assign(kTestLevels, 0);
  r.basePWSpecial.assign(kTestLevels, 1.0f);
  r.baseBadValue.assign(kTestLevels, 0.5f);
  r.monRankUpLevel = {10, 20};
  r.requiredExp.assign(kTestLevels - 1, 10);
  r.iconSprite = {{"submon/0-0"}, {"submon/0-1"}, {"submon/0-2"}};
  r.prefab = {{"submon"}, {"submon"}, {"submon"}};
  r.CD.resize(4);
  r.entryListAdd = {0, 0, 1, 2, 3};
  return r;
}

inline EnemyDB TestEnemy(int kind) {
  EnemyDB e;
  e.enemyNum = kind;
  e.baseHP = 100;
  e.basePW = 10;
  e.prefab = {"enemy" + std::to_string(kind)};
  e.enemyName = {"敵", "Foe"};
  e.enemyFeature = {"説明", "About"};
  return e;
}

// Twelve monsters, thirteen sub-monsters, three enemy kinds and stages 0 to 30, each with two enemy
// kinds (shares 60/40 in every wave) and, from stage 1, one boss at wave 5.
inline DB TestDB() {
  DB db;
  for (int k = 0; k < 12; ++k) db.MD.push_back(TestMonster(k));
  for (int k = 0; k < 13; ++k) db.subMD.push_back(TestSubMon(k));
  for (int k = 0; k < 3; ++k) db.ED.push_back(TestEnemy(k));
  for (int s = 0; s <= 30; ++s) {
    StageDB stage;
    stage.stageNum = s;
    stage.hpMag = 50;
    stage.powerMag = 0;
    stage.stageEnemy = {0, 1};
    stage.WD.assign(21, WaveData{{60, 40}});
    if (s > 0) stage.stageBoss = {{5, 2, 1, 2}};
    stage.WSPerData = {10, 40, 150, 300, 500};
    db.stageData.push_back(stage);
  }
  Stage_EventDB event;
  event.stageName = {"試練", "Trial"};
  event.stageWave = 3;
  event.hpMagBOX = {0, 100};
  event.powerMagBOX = {0, 100};
  event.stageEnemy = {0};
  event.WD.assign(21, WaveData{{100}});
  event.stageBoss = {{3, 2, 1, 0}};
  event.paperValueBOX = {10, 20};
  event.subMonNum = 12;
  db.stageData_Event.assign(15, event);
  db.tipsBOX = {{0, {"ヒント", "Tip"}, {"説明", "Tap a card."}}};
  return db;
}

// One stone kind of the given effect on the Rod, with value and value2 the same at every rarity.
inline StoneData TestStone(StatType type, float value, float value2 = 0) {
  StoneData s;
  s.statType = type;
  s.value.assign(7, value);
  s.value2.assign(7, value2);
  s.bool_Oparts = s.bool_God = true;
  return s;
}

}  // namespace cardfort::testing
