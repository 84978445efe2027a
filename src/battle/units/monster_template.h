#pragma once

#include <array>
#include <string>

namespace cardfort {

// The values a monster's object template gives it, per kind and rank.
struct MonsterTemplate {
  std::string name;  // the template's name, as the monster records give it
  int num = 0;
  float eyeRadius_N = 0, eyeRadius_M = 0, eyeRadius_F = 0;
  bool attackBool_N = false, attackBool_M = false, attackBool_F = false;
  float attackBeforeWait = 0.4f;
  float attackAfterWait = 2;
  float uniqueValue = 1;
  std::array<int, 4> voiceNumBOX{0, 1, 2, 3};  // down, victory, attack, second attack and dodge
  float hakiRcvMag = 1;
  std::string picture;                         // under art/
  std::string effectPrefab_N, effectPrefab_M;  // effect template names
  std::string balletPrefab;                    // shot template name
  std::string bombPrefab;                      // blast template name
  float height = 1.2f;                         // drawn height in world units
  float bodyRadius = 0.35f;
};

}  // namespace cardfort
