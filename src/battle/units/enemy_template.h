#pragma once

#include <array>
#include <string>

#include "engine/geometry.h"

namespace cardfort {

// The values an enemy's object template gives it: how it walks, searches, attacks and looks.
struct EnemyTemplate {
  std::string name;     // the template's name, as the enemy records give it
  int num = 0;          // the enemy kind it belongs to
  std::string picture;  // under art/, without extension
  float speed = 0.6f;
  float eyeRadius = 2.2f;
  float attackRange = 0.8f;
  float attackBeforeWait = 0.4f;
  float attackWait = 0.3f;
  float attackAfterWait = 1.2f;
  std::array<int, 2> enemySENumBOX{0, 1};  // voices: battle cry, death cry
  bool monsterBool = false;                // a one-piece sprite figure, else a humanoid rig
  bool doRun = false;
  bool attackType_Sword = true;
  bool attackType_Bow = false;
  bool attackType_Magic = false;
  bool attackChargeBool = false;
  bool chargeObjNoneBool = false;
  bool chargeAnimBool = false;
  engine::Vec2 balletPosition{0, 0.3f};
  bool elementBool = false;
  std::array<float, 5> attributeMag{1, 1, 1, 1, 1};
  std::array<float, 5> resistanceFloatBOX{1, 1, 1, 1, 1};
  float hakiRcvMag = 1;
  std::string balletPrefab;  // shot template name; empty for melee
  std::string chargePrefab;  // charge effect template
  engine::Vec2 direction{0, -1};
  float enemySize = 1;
  float height = 1.1f;  // drawn height at size 1, in world units
  float bodyRadius = 0.3f;
};

// An enemy shot's template.
struct EnemyShotTemplate {
  std::string name;
  std::string picture;
  int num = 0;  // 99 keeps its drawn orientation, 106 is the beam, others turn to their flight
  float speed = 4;
  bool directionRight = false;
  engine::Vec2 boxSize{0.25f, 0.4f};
  engine::Vec2 drawnSize{0.3f, 0.5f};
  float pictureTurn = 0;                   // as the monsters' shots' (see ShotTemplate)
  engine::Color colour{1, 0.8f, 0.4f, 1};  // the glow drawn when the picture is missing
};

}  // namespace cardfort
