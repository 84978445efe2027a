#pragma once

#include <vector>

#include "content/event_db.h"
#include "core/save_data.h"

namespace cardfort {

class GM;

// Where an arrival in the home scene goes first.
enum class ArrivalRoute {
  Home,            // no chapter is due
  HomeTutorial,    // a chapter played on the home screen, at the end of the start-up
  Story,           // a story cutscene in "EventScene"
  TutorialBattle,  // a tutorial battle in "BattleScene"
};

// Chapter records' scene kinds.
struct ChapterScene {
  enum : int { Home = 0, Story = 1, Battle = 2 };
};

// The first and last chapters of the opening tutorial battle.
inline constexpr int kFirstTutorialBattleChapter = 2;
inline constexpr int kLastTutorialBattleChapter = 5;

// Whether the chapter after the last finished one is due by the stages cleared.
bool TutorialCheck(const SaveData& sd, const std::vector<EventDB>& chapters);

// Routes an arrival and sets the game manager up for it: the chapter due, and for a battle its
// stage and a normal battle mode. A due chapter of the opening tutorial battle starts that battle
// again from its beginning, since only its end finishes those chapters.
ArrivalRoute EventCheck_SceneMove(GM& gm);

// The level-up of one home arrival: at most one level, surplus experience dropped, energy filled by
// the new maximum. Returns whether the level rose.
bool PlayerLevelUpCheck(GM& gm, const std::vector<int>& requiredExp);

// The idle reward for m idle minutes.
inline constexpr int kIdleRewardMinutes = 30;
int IdleRewardCoins(int minutes);
int IdleRewardJem(int minutes);

}  // namespace cardfort
