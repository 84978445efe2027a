#pragma once

#include <array>
#include <memory>
#include <string>

#include "debug/debug_panel_view.h"
#include "engine/engine.h"
#include "engine/step.h"

namespace cardfort {

class BattleManager;
class GachaManager;
class GM;
class Player;
struct SoundDB;

// The developer's tool panel: jumps between the scenes, drives the battle, picks the next battle and
// stage, edits monster levels, picks the starting monster and the story chapter, plays every sound,
// runs a 100-stone gacha, grants resources, sets up a player past the tutorial and deletes the save.
// It stands over every scene and hides itself for the whole run unless the game manager's debugMode is
// on and its testMode off.
//
// The tools act directly on the game manager, its record and the content records; none saves the
// record unless the operation it calls does. The battle tools do nothing outside the battle scene, the
// gacha tool nothing outside the home scene, and every tool nothing without a game manager.
class Mir_Debug : public engine::Node {
 public:
  explicit Mir_Debug(engine::Engine& engine);

  DebugPanelView& view;
  // The battle's controller and the lord's base while the battle scene stands, null elsewhere.
  BattleManager* BM = nullptr;
  Player* player = nullptr;
  // The pickers' values: the monster and level of the level editor, or the mode and number of the
  // sound test. Opening either resets them.
  int debugNum_1 = 0, debugNum_2 = 0;

  // Scene jumps: at the end of this frame, with no save and no wait for a running one.
  void Scene_ToBattleScene();
  void Scene_ToHomeScene();
  void Scene_ToTitleScene();
  void Scene_ToEventScene();

  // The battle.
  void B_DebugWaveClear();
  void B04_PlayerDamageRcv();

  // The next battle's mode, stage and strength level.
  void B_BattleSelectStatusCheck();
  void B_BattleMode_Up();
  void B_BattleMode_Down();
  void B_BattleStage_Up();
  void B_BattleStage_Down();
  void B_StageLevel_Up();
  void B_StageLevel_Down();

  // The level editor: a monster's run-time level (the record's levels stay as they are).
  void B02_0_MonsterLevel_Open();
  void B02_1_MonsterNum_Up();
  void B02_1_MonsterNum_Down();
  void B02_2_MonsterLevel_Up();
  void B02_2_MonsterLevel_Down();
  void B02_3_MonsterLevelSet();
  void MonsterLevel_StatusCheck();

  // The starting monster of the next battle.
  void B03_0_MonsterSelect_Open();
  void B03_1_MonsterNum_Up();
  void B03_1_MonsterNum_Down();
  void B03_0_MonsterSelectEdit();

  // The story chapter to play, and the voice setting.
  void EventSelect_Open();
  void EventSelect_Up();
  void EventSelect_Down();
  void EventSelect_VoiceOption();
  void Debug_OptionSaveButton();
  void OptionSave();

  // The sound test.
  void S00_SoundCheckOpen();
  void S00_1_SoundModeNum_Up();
  void S00_1_SoundModeNum_Down();
  void S00_2_SoundNum_Up();
  void S00_2_SoundNum_Down();
  void S00_3_PlaySoundCheck();

  // Resources and the record.
  void Gacha100();
  void DebugSave_DataDelete();
  void DebugSave_GetSozai();
  void DebugSave_GachaSuu2000();
  void LoadTutorialFinishData();
  void TMP_TmpButton();
  void ButtonUpSE();
  void ButtonDownSE();

  // Shows a message for one second; a newer one replaces it and stays its own full second.
  void DebugLogTextEdit(std::string text);

  // The handle: opens the panel with fresh values, or closes it.
  void DebugPanel_Toggle();

  void Start() override;
  void Update(float dt) override;

 private:
  engine::Step TextOnOff();
  // Finds the battle's controller and lord again whenever another scene has been loaded.
  void FindSceneObjects();
  // Greys the tools that would find nothing to act on here.
  void ShowAvailability();
  void ShowBattleSelect(bool mode, bool stage, bool level);
  void ShowSoundTest();
  void ShowVoice();
  void LoadScene(const char* name);
  const SoundDB* Sounds() const;
  int Language() const;
  void Bind();

  engine::Engine& engine_;
  engine::StepRef textOnOff_;
  std::weak_ptr<bool> scene_;
  bool sceneSeen_ = false;
  std::array<bool, 3> available_{true, true, true};  // wave clear, lord hit, gacha
};

}  // namespace cardfort
