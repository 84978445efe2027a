#pragma once

#include <string>
#include <vector>

#include "content/db.h"
#include "core/random.h"

namespace cardfort {

// The places of the title's monster parade.
inline constexpr int kTitleMonsterPlaces = 20;

// Which of the player's own monsters stand on the title, and where.
struct TitleMonsterChoice {
  std::vector<int> monList;           // kind × 100 + appearance, each appearance the player reached
  std::vector<bool> monSpawnBoolBOX;  // the places in use
  std::vector<int> places;            // the chosen places, in the order drawn
  std::vector<int> entries;           // for each chosen place, the monList entry standing there
};

// From the player level and the appearances reached per kind (the stored settings, read before the
// save file): between L and ceil(1.5 L) places, at most the list's size and 20, each showing a random
// one of the appearances. Kinds beyond the monster records and appearances beyond a kind's templates
// are left out, so a high player level never reaches past them.
TitleMonsterChoice ChooseTitleMonsters(int playerLevel, const std::vector<int>& appearancesReached,
                                       const std::vector<MonsterDB>& monsters, Random& random);

// The picture of appearance `rank` of monster `kind`: its record's template when that names a picture,
// else the kind's own picture of that rank.
std::string TitleMonsterPicture(const std::vector<MonsterDB>& monsters, int kind, int rank);

}  // namespace cardfort
