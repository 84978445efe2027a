#pragma once

#include <array>

#include "engine/step.h"
#include "story/event_manager.h"

namespace cardfort {

class GM;

// Figures of the cutscene stage, by the indices the scripts use.
struct StoryFigureSlot {
  enum : int {
    OldKing = 0,
    Prince = 1,  // the prince of the prologue; also the lord of the middle levels
    YoungPrince = 2,
    Hero = 3,
    Adviser = 4,
    LordYoung = 5,
    LordGrown = 6,
    HumanKing = 7,
  };
};

// Effect marks of the cutscene stage.
struct StoryMark {
  enum : int { Sparkle = 0, Sweat = 1, Shock = 2, Tears = 3, Anger = 4 };
};

// Backgrounds of the cutscene stage.
struct StoryBackground {
  enum : int { Castle = 0, Field = 1, ThroneRoom = 2 };
};

// The lord's figure for his level: sub-monster 0's level above 40, from 21 to 40, or below 21.
int LordChoice(const GM* gm);

// Fills the script table: the record's index is the index of its script.
void EventBOXInit(std::array<ChapterScript, kChapterScriptCount>& table);

// The scripts themselves.
engine::Step E00_Prologue(EventManager* em);
engine::Step E01_Prologue_After(EventManager* em);
engine::Step E02_MaidenBattle(EventManager* em);
engine::Step AllAuto(EventManager* em);
engine::Step E08_KingRoom(EventManager* em);
engine::Step E09_35(EventManager* em);
engine::Step E10_40(EventManager* em);
engine::Step E11_45(EventManager* em);
engine::Step E12_49(EventManager* em);
engine::Step E13_50(EventManager* em);

}  // namespace cardfort
