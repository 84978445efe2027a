/*
 * Drives the debug panel through its buttons and its tool methods, and checks what each tool
 * leaves in the game manager, on the panel's displays and in the recorded sounds. The fixture
 * sizes the tables first, then adds the panel to the persistent scene, so it is still there after
 * the tests that load another scene. Most tests call the tool methods directly; the ones about
 * tapping go through the scroll views by button name. The pickers share two numbers, debugNum_1
 * and debugNum_2, so a section has to be opened before its steps mean anything. The last tests put
 * a real gacha manager and a real sound manager beside the panel.
 */
#include <fstream>
#include <sstream>

#include "engine/ui/scroll_view.h"  // before the screens' fixture, which taps through scroll views

#include "collection/collection_fixture.h"
#include "collection/gacha/gacha_manager.h"
#include "core/sound_manager.h"
#include "debug/mir_debug.h"
#include "debug/sound_test.h"
#include "engine/audio/audio_device.h"

namespace cardfort::testing {
namespace {

// The panel over a stand-in home scene, on a game manager with twelve monsters, 61 normal stages,
// the sub-monsters' 13 event stages and a chapter table the test sizes.
class ToolPanel : public ScreenTest {
 protected:
  // The base set-up comes first because the engine and the game manager are used right after it.
  // The tables are sized before the panel exists, and one frame runs so that each test begins with
  // a panel that has been through an update.
  void SetUp() override {
    ScreenTest::SetUp();
    for (const char* name : {"TitleScene", "BattleScene", "EventScene"})
      engine->Scenes().Register(
          name, [name](engine::Engine& e) { return std::make_unique<engine::Scene>(e, name); });
    gm->debugMode = true;
    // Stage 0 is a slot that the stage picker skips, so 61 entries mean stages 1 to 60.
    gm->db.stageData.resize(61);
    Chapters(31);
    panel = &engine->Scenes().Persistent().Add<Mir_Debug>(*engine);
    Frames(1);
  }
  // Each entry's num equals its index, so a chapter number can be used directly as a position in
  // the table. With a count of 31 the last chapter is 30.
  void Chapters(int count) {
    gm->db.tutorialData.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) gm->db.tutorialData[i].num = i;
  }
  std::string Display(int index) { return panel->view.debugTextBOX[index]->Text(); }
  std::string Message() { return panel->view.debugLogText->Text(); }

  Mir_Debug* panel = nullptr;
};

TEST_F(ToolPanel, EveryButtonCallsATool) {
  // An unbound handler is an empty function and tests false. The name in the message tells which
  // button was left without a tool.
  for (const auto& [name, button] : panel->view.Buttons()) EXPECT_TRUE(button->onClick) << name;
  EXPECT_TRUE(panel->view.handle->onClick);
}

TEST_F(ToolPanel, TheHandleOpensThePanelWithTheNextBattleAndClosesIt) {
  gm->battleMode = 1;
  gm->battleStage = 4;
  EXPECT_FALSE(panel->view.IsOpen());
  ASSERT_TRUE(Tap("DebugPanel_Toggle"));
  EXPECT_TRUE(panel->view.IsOpen());
  EXPECT_EQ(Display(DebugDisplay::BattleMode), "1 イベント");
  EXPECT_EQ(Display(DebugDisplay::BattleStage), "4");
  EXPECT_EQ(sounds.Last(), UiSound::Open);
  Frames(10);  // the panel pops in
  // A tool down in the scroll view is reached like any other.
  ASSERT_TRUE(Tap("DebugSave_GachaSuu2000"));
  EXPECT_EQ(gm->SD.stoneGachaSuu, 2000);
  ASSERT_TRUE(Tap("DebugPanel_Toggle"));
  EXPECT_FALSE(panel->view.IsOpen());
  EXPECT_EQ(sounds.Last(), UiSound::Close);
}

// A message's timer must not clear a newer message. The second check comes 20 + 25 = 45 frames
// after the first message but only 25 after the second, so a timer left over from the first would
// already have emptied the text. At 25 + 6 = 31 frames the second message's own time is over.
TEST_F(ToolPanel, ANewerMessageStaysItsFullSecond) {
  panel->B02_0_MonsterLevel_Open();
  panel->B02_3_MonsterLevelSet();
  EXPECT_EQ(Message(), "レベル更新完了！");
  Frames(20);
  panel->Debug_OptionSaveButton();
  EXPECT_EQ(Message(), "オプション保存完了！");
  Frames(25);  // the first message's second has passed
  EXPECT_EQ(Message(), "オプション保存完了！");
  Frames(6);
  EXPECT_EQ(Message(), "");
}

TEST_F(ToolPanel, TheStageLevelCyclesThroughTheEventStagesLevelsAndStaysZeroInANormalStage) {
  // Three strength entries give the levels 0, 1 and 2; the level is an index into this list.
  gm->db.stageData_Event[1].hpMagBOX = {100, 150, 200};
  gm->battleMode = 0;
  // Changing the mode also puts the stage back to 1, which is the event stage that was just given
  // its levels.
  panel->B_BattleMode_Up();
  ASSERT_EQ(gm->battleMode, 1);
  ASSERT_EQ(gm->battleStage, 1);
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    panel->B_StageLevel_Up();
    seen.push_back(gm->stageLevel);
  }
  // From 0 the steps give 1, 2, back to 0, then 1. The two steps down that follow go 1 to 0 and 0
  // to 2.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
  panel->B_StageLevel_Down();
  panel->B_StageLevel_Down();
  EXPECT_EQ(gm->stageLevel, 2) << "below 0 to the last level";
  EXPECT_EQ(Display(DebugDisplay::StageLevel), "2");

  // The level is 2 when the mode changes, so the 0 below shows that leaving the event mode resets
  // it. A normal stage has no levels to walk, and both steps keep it at 0.
  panel->B_BattleMode_Down();
  EXPECT_EQ(gm->battleMode, 0);
  EXPECT_EQ(gm->stageLevel, 0);
  panel->B_StageLevel_Up();
  panel->B_StageLevel_Down();
  EXPECT_EQ(gm->stageLevel, 0);
}

TEST_F(ToolPanel, StageOneStepsDownToTheLastStageOfTheModesList) {
  struct Case {
    int mode, last;
  };
  // The last stage is the table's size less one: 61 - 1 = 60 for the normal stages and 13 - 1 = 12
  // for the event stages. The level is set to 2 beforehand to show that a change of stage clears
  // it.
  for (Case c : {Case{0, 60}, Case{1, 12}}) {
    gm->battleMode = c.mode;
    gm->battleStage = 1;
    gm->stageLevel = 2;
    panel->B_BattleStage_Down();
    EXPECT_EQ(gm->battleStage, c.last) << "mode " << c.mode;
    EXPECT_EQ(gm->stageLevel, 0);
    panel->B_BattleStage_Up();
    EXPECT_EQ(gm->battleStage, 1) << "past the last back to stage 1";
  }
}

TEST_F(ToolPanel, TheChapterWrapsAtFiftyWhenTheTableHoldsThatMany) {
  // With 51 entries the last index is 50, so the wrap point follows the table's size and is not
  // fixed at the fixture's 30.
  Chapters(51);
  gm->nowChapter = 50;
  panel->EventSelect_Up();
  EXPECT_EQ(gm->nowChapter, 0);
  panel->EventSelect_Down();
  EXPECT_EQ(gm->nowChapter, 50);
  EXPECT_EQ(Display(DebugDisplay::Chapter), "50");
}

// A chapter, stage or level beyond its table breaks the cutscene or the battle, and the chapter's or
// stage's finish would write it into the record: the pickers keep to their tables.
TEST_F(ToolPanel, NoPickLeavesItsTable) {
  // 31 chapters: 30 is the last.
  gm->nowChapter = 30;
  panel->EventSelect_Up();
  EXPECT_EQ(gm->nowChapter, 0);
  panel->EventSelect_Down();
  EXPECT_EQ(gm->nowChapter, 30);
  gm->nowChapter = 31;  // the next chapter after the last, as the home leaves it
  panel->EventSelect_Down();
  EXPECT_EQ(gm->nowChapter, 30);
  // Stepping down from 31 would give 30 by plain subtraction too. From 45 that would give 44,
  // still outside the table, so only a clamp to the last chapter passes here.
  gm->nowChapter = 45;
  panel->EventSelect_Down();
  EXPECT_EQ(gm->nowChapter, 30);

  // A stage found beyond the event list steps back in; its strength levels are read only when it exists.
  gm->battleMode = 1;
  // Stage 40 has no entry among the 13, so reading its levels would run past the end of the list.
  // The level step has to check the stage first and leave the level at 0.
  gm->battleStage = 40;
  panel->B_StageLevel_Up();
  EXPECT_EQ(gm->stageLevel, 0);
  panel->B_BattleStage_Down();
  EXPECT_EQ(gm->battleStage, 12);

  // Levels stop at the last level of the monster's stat table.
  gm->db.MD[3].baseHP.resize(21);
  panel->B02_0_MonsterLevel_Open();
  panel->B02_1_MonsterNum_Up();
  panel->B02_1_MonsterNum_Up();
  panel->B02_1_MonsterNum_Up();
  ASSERT_EQ(panel->debugNum_1, 3);
  panel->B02_2_MonsterLevel_Down();
  EXPECT_EQ(panel->debugNum_2, 20);
  EXPECT_EQ(Display(DebugDisplay::EditLastLevel), "最大 20");
  panel->B02_2_MonsterLevel_Up();
  EXPECT_EQ(panel->debugNum_2, 1);
}

// The editor works on a copy of the level in debugNum_2. Each step changes the number shown and
// the preview sprite, while monLevel stays as it was until the set button is pressed.
TEST_F(ToolPanel, TheLevelEditorSetsTheRunTimeLevelAndShowsTheRankBeforeIt) {
  gm->SD.monLevelBOX_SD[2] = 4;
  gm->db.MD[2].monLevel = 4;
  panel->B02_0_MonsterLevel_Open();
  panel->B02_1_MonsterNum_Up();
  panel->B02_1_MonsterNum_Up();
  EXPECT_EQ(panel->debugNum_2, 4) << "the picked monster's level";
  // Twenty steps from level 4 reach 24, far enough for the sprite to change to the monster's
  // second picture.
  for (int i = 0; i < 20; ++i) panel->B02_2_MonsterLevel_Up();
  EXPECT_EQ(Display(DebugDisplay::EditLevel), "24");
  EXPECT_EQ(gm->db.MD[2].nowSprite.name, "monster/02-2") << "the rank of level 24, not yet set";
  EXPECT_EQ(gm->db.MD[2].monLevel, 4);
  panel->B02_3_MonsterLevelSet();
  EXPECT_EQ(gm->db.MD[2].monLevel, 24);
  EXPECT_EQ(gm->SD.monLevelBOX_SD[2], 4) << "the record's level is not touched";
  EXPECT_EQ(sounds.Last(), UiSound::Open);
}

// Twelve kinds are numbered 0 to 11, so one step down from 0 lands on 11 and one step up returns
// to 0. Monster 11 is given level 25 so that its icon has to follow its level as well as its
// number.
TEST_F(ToolPanel, TheStartingMonsterWrapsOverTheKindsWithItsIcon) {
  gm->db.MD[11].monLevel = 25;
  panel->B03_0_MonsterSelect_Open();
  panel->B03_1_MonsterNum_Down();
  EXPECT_EQ(gm->startMonster, 11);
  EXPECT_EQ(Display(DebugDisplay::StartMonster), "11");
  EXPECT_EQ(gm->db.MD[11].nowSprite.name, "monster/11-2");
  EXPECT_TRUE(panel->view.debugImageBOX[DebugImage::StartMonster]->ActiveSelf());
  panel->B03_1_MonsterNum_Up();
  EXPECT_EQ(gm->startMonster, 0);
  EXPECT_EQ(sounds.Last(), UiSound::Open);
}

TEST_F(ToolPanel, OpeningASectionFoldsTheOthers) {
  panel->B02_0_MonsterLevel_Open();
  EXPECT_TRUE(panel->view.sectionBodies[DebugSection::LevelEditor]->ActiveSelf());
  panel->S00_SoundCheckOpen();
  EXPECT_FALSE(panel->view.sectionBodies[DebugSection::LevelEditor]->ActiveSelf());
  EXPECT_TRUE(panel->view.sectionBodies[DebugSection::SoundTest]->ActiveSelf());
  // Both numbers are shared by the sections, so opening one starts them at 0. A monster or level
  // left over from the editor would otherwise be taken as a sound mode or a clip number.
  EXPECT_EQ(panel->debugNum_1, 0);
  EXPECT_EQ(panel->debugNum_2, 0);
}

TEST_F(ToolPanel, TheVoiceSettingTogglesItsIndicatorAndIsStored) {
  gm->op_Voice = true;
  panel->EventSelect_Open();
  EXPECT_TRUE(panel->view.debugImageBOX[DebugImage::Voice]->ActiveSelf());
  panel->EventSelect_VoiceOption();
  EXPECT_FALSE(gm->op_Voice);
  EXPECT_FALSE(panel->view.debugImageBOX[DebugImage::Voice]->ActiveSelf());
  // The default passed here is true, so a false can only come from a stored value.
  EXPECT_FALSE(gm->GetBool("Voice", true)) << "written by the option save";
  EXPECT_EQ(Message(), "オプション保存完了！");
}

TEST_F(ToolPanel, ResourceToolsGrantWithoutSaving) {
  // The save revision is noted before the tools run; finding it unchanged at the end shows that no
  // save took place.
  const auto revision = gm->SaveRevision;
  const auto total = gm->SD.moneyTotal_Long;
  gm->SD.myJem = 5;
  panel->DebugSave_GetSozai();
  EXPECT_EQ(gm->SD.myMoney_Long, 100000);
  EXPECT_EQ(gm->SD.moneyTotal_Long, total) << "these coins were never earned";
  // Starting at 5 tells adding from setting: 5 + 100000 = 100005.
  EXPECT_EQ(gm->SD.myJem, 100005);
  EXPECT_EQ(gm->SD.equipPaperBOX_SD[0], 100);
  EXPECT_EQ(gm->SD.monPaperBOX_SD[0], 100);
  EXPECT_EQ(gm->SD.subMonPaperBOX_SD[0], 100);
  panel->DebugSave_GachaSuu2000();
  EXPECT_EQ(gm->SD.stoneGachaSuu, 2000);
  EXPECT_EQ(gm->SaveRevision, revision);
}

TEST_F(ToolPanel, APlayerPastTheTutorialIsSetUpAndSentHome) {
  // The test leaves the home first, so that arriving in HomeScene at the end can only be the
  // tool's doing.
  engine->Scenes().Load("TitleScene");
  Frames(1);
  const auto revision = gm->SaveRevision;
  panel->LoadTutorialFinishData();
  EXPECT_EQ(gm->SD.playerLevelSD, 12);
  EXPECT_EQ(gm->SD.monPaperBOX_SD[11], 100);
  EXPECT_EQ(gm->SD.subMonPaperBOX_SD[12], 100);
  EXPECT_TRUE(gm->SD.subMonBoolBOX_SD[12]);
  // The sub-monsters are unlocked up to index 12, matching the 13 event stages; the slot after
  // them must stay locked.
  EXPECT_FALSE(gm->SD.subMonBoolBOX_SD[13]);
  EXPECT_EQ(gm->SD.equipPaperBOX_SD[5], 100);
  EXPECT_EQ(gm->SD.myMoney_Long, 10000);
  // Here the running total grows with the coins, unlike in the resource tool, which leaves it
  // alone.
  EXPECT_EQ(gm->SD.moneyTotal_Long, 10000);
  EXPECT_EQ(gm->SD.myJem, 10000);
  EXPECT_EQ(gm->SD.finishChapter, 21);
  EXPECT_EQ(gm->SD.finishStage, 20);
  // The scene change is only requested by the tool and takes effect when a frame runs, so the name
  // is checked after one.
  Frames(1);
  EXPECT_EQ(engine->Scenes().CurrentName(), "HomeScene");
  EXPECT_EQ(gm->SaveRevision, revision);
}

TEST_F(ToolPanel, SceneJumpsLoadAtTheEndOfTheFrame) {
  gm->save_ing = true;  // a running save does not hold the jump
  for (const char* scene : {"BattleScene", "EventScene", "TitleScene", "HomeScene"}) {
    std::string tool = std::string("Scene_To") + scene;
    // The toggle would close a panel that is still open, so it is tapped only when the panel is
    // shut. The list begins away from the home, and each target differs from the scene before it,
    // so every jump is a real change.
    if (!panel->view.IsOpen()) {
      ASSERT_TRUE(Tap("DebugPanel_Toggle"));
    }
    ASSERT_TRUE(Tap(tool)) << tool;
    EXPECT_EQ(engine->Scenes().CurrentName(), scene);
  }
  gm->save_ing = false;
}

// Away from the battle and the home the battle tools and the gacha find nothing and do nothing.
TEST_F(ToolPanel, TheBattleAndGachaToolsDoNothingWhereTheirSceneIsMissing) {
  gm->SD.myJem = 0;
  panel->B_DebugWaveClear();
  panel->B04_PlayerDamageRcv();
  panel->Gacha100();
  EXPECT_EQ(panel->BM, nullptr);
  EXPECT_EQ(panel->player, nullptr);
  EXPECT_EQ(gm->SD.stoneGachaSuu, 0);
}

// Reads the gacha settings from the built assets, so the draws below run with the game's own
// tables and grades.
GachaConfig ShippedGacha() {
  std::ifstream file(std::string(CARDFORT_ASSET_ROOT) + "/data/GachaManager.json");
  std::stringstream text;
  text << file.rdbuf();
  return LoadGachaConfig(text.str());
}

// The tool makes ten pulls of ten. From 95 the first pull ends at 105, past the grade limit of
// 100, so the later pulls use grade 2. The count ends at 95 + 100 = 195, and the save revision
// rises by one for each pull.
TEST_F(ToolPanel, AHundredStoneGachaDrawsTenTimesAndSavesEachDraw) {
  auto& gacha = scene().Add<GachaManager>(context, ShippedGacha());
  gacha.HomeStartInit_Gacha();
  Frames(2);
  gm->SD.myJem = 0;
  gm->SD.stoneGachaSuu = 95;  // grade 2 begins at 100 pulls
  ASSERT_EQ(gacha.gachaLevelCalculationINT(), 1);
  const auto revision = gm->SaveRevision;
  panel->Gacha100();
  EXPECT_EQ(gacha.gachaLevelCalculationINT(), 2) << "the later draws draw at the higher grade";
  EXPECT_EQ(gm->SD.stoneGachaSuu, 195);
  EXPECT_EQ(gm->SD.myJem, 0) << "no gems";
  int stones = 0;
  // Equal stones are stacked under one key with a count, so the counts are added up; counting the
  // entries would give too few.
  gm->SD.stoneInventory.ForEach([&](int, int count) { stones += count; });
  EXPECT_EQ(stones, 100);
  EXPECT_EQ(gm->SaveRevision, revision + 10);
  EXPECT_TRUE(gm->SD.quest_D_CheckBool[DailyQuest::Gacha]);
  EXPECT_EQ(gacha.g_Mode, PullMode::Ten);
}

// The real sound player on the exact loopback device.
TEST_F(ToolPanel, TheSoundTestStopsTheMusicAtTheNumberPastTheLastTune) {
  // The device is declared before the sound manager, so it is destroyed after it and outlives the
  // sources that play on it.
  engine::AudioDevice device(engine::AudioOutput::Loopback);
  ContentReport report;
  SoundDB db = LoadContent(CARDFORT_ASSET_ROOT, report).soundDB;
  SoundManager sound(db, std::filesystem::path(CARDFORT_ASSET_ROOT) / "music",
                     std::filesystem::path(CARDFORT_ASSET_ROOT) / "sound");
  const int tunes = static_cast<int>(db.bgmClips.size());
  panel->S00_SoundCheckOpen();
  EXPECT_EQ(Display(DebugDisplay::SoundLabel), "BGM\n最大値でBGMをSTOP");
  panel->S00_2_SoundNum_Up();
  panel->S00_3_PlaySoundCheck();
  EXPECT_TRUE(sound.CmpBGM(1));
  EXPECT_TRUE(sound.bgm.IsPlaying());
  // From 1 the steps go to 0 and then wrap to the number equal to the count of tunes. That is one
  // past the last index: in the music mode this extra number means stop.
  panel->S00_2_SoundNum_Down();
  panel->S00_2_SoundNum_Down();
  ASSERT_EQ(panel->debugNum_2, tunes) << "below 0 to the number past the last tune";
  panel->S00_3_PlaySoundCheck();
  EXPECT_FALSE(sound.bgm.IsPlaying());

  // The other modes walk their own lists to the last clip and play it.
  panel->S00_1_SoundModeNum_Down();
  ASSERT_EQ(panel->debugNum_1, SoundTestMode::Voice);
  EXPECT_EQ(Display(DebugDisplay::SoundLabel), "Voice");
  panel->S00_2_SoundNum_Down();
  // The voice list has no stop number, so stepping down from 0 lands on its last clip, at size -
  // 1.
  EXPECT_EQ(panel->debugNum_2, static_cast<int>(db.voiceClips.size()) - 1);
  panel->S00_3_PlaySoundCheck();
  EXPECT_TRUE(sound.se4_Voice.IsPlaying());
}

}  // namespace
}  // namespace cardfort::testing
