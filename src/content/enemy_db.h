/*
 * Describes one enemy kind: design fields filled by key through VisitFields, plus 64-bit run-time
 * values that VisitFields leaves out, so they keep their defaults on loading and a file naming
 * them gets an "unknown key" report.
 */
#pragma once

#include <cstdint>

#include "content/asset_refs.h"
#include "content/language_text.h"

namespace cardfort {

// One enemy kind.
struct EnemyDB {
  int enemyNum = 0;
  LanguageText enemyName;
  LanguageTextArea enemyFeature;
  int baseHP = 0;
  int basePW = 0;
  Sprite iconSprite;
  ObjectTemplate prefab;

  // Run-time: the values for the current stage.
  int64_t enemyHP = 0;
  int64_t enemyPower = 0;
};

template <typename V>
void VisitFields(V& v, EnemyDB& r) {
  v("enemyNum", r.enemyNum);
  v("enemyName", r.enemyName);
  v("enemyFeature", r.enemyFeature);
  v("baseHP", r.baseHP);
  v("basePW", r.basePW);
  v("iconSprite", r.iconSprite);
  v("prefab", r.prefab);
}

}  // namespace cardfort
