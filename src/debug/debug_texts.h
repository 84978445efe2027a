#pragma once

#include <string>

namespace cardfort {

// The tool panel's own texts. It is a developer's tool and carries them itself rather than in a scene's
// text table; each is given in Japanese and English like every other text of the game.
struct DebugText {
  enum : int {
    Title = 0,
    Scenes,
    ToTitle,
    ToHome,
    ToBattle,
    ToEvent,
    InBattle,
    WaveClear,
    LordHit,
    NextBattle,
    Mode,
    Stage,
    Level,
    Refresh,
    ModeNormal,
    ModeEvent,
    MonsterLevel,
    Open,
    Monster,
    MonsterLevelValue,
    MaxLevel,  // followed by the number
    SetLevel,
    StartMonster,
    Story,
    Chapter,
    Voice,
    SaveOptions,
    SoundTest,
    SoundKind,
    SoundNumber,
    Play,
    Data,
    Gacha100,
    GetMaterials,
    GachaCount2000,
    TutorialFinished,
    Reminders,
    DeleteSave,
    LevelSetDone,
    OptionsSaved,
    Count
  };
};

// Text n in the language of GM::language (0 Japanese, any other value English).
const std::string& DebugTextOf(int text, int language);

}  // namespace cardfort
