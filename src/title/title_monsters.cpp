/*
 * Draws the title's monster parade from the player's progress and names the picture for a figure.
 * The choice is made in passes that build on each other: list the appearances reached, draw
 * distinct places, then pick a listed appearance for each place, so the same monster may stand
 * twice. All chance comes from the Random passed in, and nothing is kept between calls.
 */
#include "title/title_monsters.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace cardfort {
namespace {

// Without content records the monsters are the twelve kinds of three appearances each.
constexpr int kKindsWithoutRecords = 12;
constexpr int kAppearancesWithoutRecords = 3;

}  // namespace

TitleMonsterChoice ChooseTitleMonsters(int playerLevel, const std::vector<int>& appearancesReached,
                                       const std::vector<MonsterDB>& monsters, Random& random) {
  TitleMonsterChoice choice;
  const int level = std::max(playerLevel, 1);
  const int kinds =
      std::min<int>({level, static_cast<int>(appearancesReached.size()),
                     monsters.empty() ? kKindsWithoutRecords : static_cast<int>(monsters.size())});
  for (int kind = 0; kind < kinds; ++kind) {
    const int templates = monsters.empty() || monsters[kind].prefab.empty()
                              ? kAppearancesWithoutRecords
                              : static_cast<int>(monsters[kind].prefab.size());
    // A stored count is held to the kind's templates: 5 reached of 3 adds only 0 to 2, which for
    // kind 4 gives 400, 401 and 402.
    const int reached = std::clamp(appearancesReached[kind], 0, templates);
    for (int a = 0; a < reached; ++a) choice.monList.push_back(kind * 100 + a);
  }
  int count = random.Between(level, static_cast<int>(std::ceil(1.5 * level)));
  choice.monSpawnBoolBOX.assign(kTitleMonsterPlaces, false);
  count = std::min({count, static_cast<int>(choice.monList.size()), kTitleMonsterPlaces});
  // A place already taken is drawn again. The loop ends because count is at most the number of
  // places.
  while (static_cast<int>(choice.places.size()) < count) {
    const int place = random.Below(kTitleMonsterPlaces);
    if (choice.monSpawnBoolBOX[place]) continue;
    choice.monSpawnBoolBOX[place] = true;
    choice.places.push_back(place);
  }
  for (std::size_t i = 0; i < choice.places.size(); ++i) {
    choice.entries.push_back(choice.monList[random.Below(static_cast<int>(choice.monList.size()))]);
  }
  return choice;
}

std::string TitleMonsterPicture(const std::vector<MonsterDB>& monsters, int kind, int rank) {
  if (kind >= 0 && kind < static_cast<int>(monsters.size())) {
    const auto& prefab = monsters[kind].prefab;
    if (rank >= 0 && rank < static_cast<int>(prefab.size()) && !prefab[rank].name.empty())
      return prefab[rank].name;
  }
  // Kind 3 with rank 5 gives monster/03-2.
  return fmt::format("monster/{:02}-{}", kind, std::clamp(rank, 0, 2));
}

}  // namespace cardfort
