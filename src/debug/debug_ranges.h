#pragma once

namespace cardfort {

class GM;

// The panel's number pickers. They step like the game manager's wrapping steps (GM::Button_NumSelectUp
// and Down: past the top to the bottom, below the bottom to the top; the bottom is 0 when `zero` is
// allowed, else 1), and they never leave the table that the number indexes: a value found beyond the
// range steps back into it, and a range with no entries leaves the value as it is. A chapter, stage or
// level beyond its table would break the battle or the cutscene and be written into the record by the
// chapter's or the stage's finish.
int PickUp(int now, int max, bool zero);
int PickDown(int now, int max, bool zero);

// The tops of the ranges, from the content tables.
int StageMax(const GM& gm);       // the last stage of the mode's stage list
int StageLevelMax(const GM& gm);  // the last strength level of the event stage; 0 for a normal stage
int MonsterMax(const GM& gm);     // the last monster kind
int MonsterLevelMax(const GM& gm, int monster);  // the picker's 30, or the last level of the stat table
int ChapterMax(const GM& gm);                    // the picker's 50, or the last chapter of the chapter table

// The stage that a change of mode starts from: stage 1, or the list's only entry.
int FirstStage(const GM& gm);

inline constexpr int kLevelPickerTop = 30;
inline constexpr int kChapterPickerTop = 50;

}  // namespace cardfort
